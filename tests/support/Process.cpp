/*
 * Runs a command in a child process whose output and errors go to files in a temporary folder,
 * where they can be read at any time. Finish and Terminate poll IsRunning, which reaps the child
 * and keeps its status; the destructor asks the child to end and kills it if it will not.
 */
#include "support/Process.h"

#include "platform/desktop/Files.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>

namespace quorvex {

namespace {

constexpr std::chrono::minutes patience(3);
constexpr int commandNotFound = 127;
constexpr int killedBySignal = 128;

int Create(const std::filesystem::path& file) {
    return open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
}

} // namespace

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const int output = Create(streams.Path() / "output");
    const int errors = Create(streams.Path() / "errors");
    id = fork();
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // This is reached only if execvp fails; _exit leaves alone the parent's buffers and exit
        // handlers, which fork has copied.
        _exit(commandNotFound);
    }
    close(output);
    close(errors);
    if (id < 0)
        throw std::system_error(errno, std::generic_category(), command.front());
}

Process::~Process() {
    if (!Terminate()) {
        kill(id, SIGKILL);
        Finish();
    }
}

bool Process::IsRunning() {
    // A child can be reaped only once, so a known status stops further waitpid calls. An end by
    // signal 9 becomes 137.
    if (int raw = 0; !status && waitpid(id, &raw, WNOHANG) == id)
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : killedBySignal + WTERMSIG(raw);
    return !status;
}

std::optional<int> Process::Finish() {
    Eventually([this] { return !IsRunning(); });
    return status;
}

std::optional<int> Process::Terminate() {
    // An ended child has been reaped and its id may belong to another process, so it gets no
    // signal.
    if (IsRunning())
        kill(id, SIGTERM);
    return Finish();
}

std::string Process::Output() const {
    return ReadFile(streams.Path() / "output");
}

std::string Process::Errors() const {
    return ReadFile(streams.Path() / "errors");
}

bool Eventually(const std::function<bool()>& holds, std::chrono::milliseconds pause) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

} // namespace quorvex
