/*
 * Runs a program with the frame probe preloaded and measures it from outside. The constructor
 * gives the child the write end of a pipe, and the time of each frame waits in that pipe until it
 * is read. Reading removes it, so the time to the first frame has to be asked for before frames
 * are counted. Memory and processor time come from the system, by process id.
 */
#include "WatchedProgram.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <thread>

namespace quorvex {

namespace {

void Require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

} // namespace

double PeakMemoryOf(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    // Without the label this runs to the end of the file, the read below fails too, and Require
    // throws.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    Require(static_cast<bool>(status >> kibibytes), "the system does not tell a process's peak memory");
    // For example, 250000 kibibytes come out as 256 megabytes.
    return kibibytes * 1024 / 1e6;
}

WatchedProgram::WatchedProgram(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::string preload = "LD_PRELOAD=" QUORVEX_FRAME_PROBE;
    std::vector<char*> environment{preload.data()};
    // Copies up to and including the null that ends environ, which the new list needs as its own
    // end.
    for (char** variable = environ; environment.back(); ++variable)
        environment.push_back(*variable);

    std::array<int, 2> ends{};
    // Both ends close themselves in the child when it executes. The copy that dup2 makes there
    // does not inherit the flag and stays open.
    Require(pipe2(ends.data(), O_CLOEXEC) == 0, "cannot make a pipe");
    frames = ends[0];
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], ShownFrame::channel);

    launched = std::chrono::steady_clock::now();
    const int error = posix_spawn(&process, arguments[0], &files, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&files);
    // While this process held a write end, the pipe would never report the child's exit. Now poll
    // wakes on it, the read comes up short, and NextFrame throws instead of waiting out its time.
    close(ends[1]);
    Require(error == 0, "cannot start " + command[0]);
}

WatchedProgram::~WatchedProgram() {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    close(frames);
}

int WatchedProgram::FramesAfter(Seconds time) {
    std::this_thread::sleep_for(time);
    int count = 0;
    for (; HasFrameWithin(0ms); ++count)
        NextFrame();
    return count;
}

Seconds WatchedProgram::ProcessorTime() const {
    clockid_t clock{};
    timespec time{};
    Require(clock_getcpuclockid(process, &clock) == 0 && clock_gettime(clock, &time) == 0, "the program has ended");
    return 1s * time.tv_sec + 1ns * time.tv_nsec;
}

void WatchedProgram::Xdotool(const std::string& commands) const {
    const std::string line = fmt::format("xdotool search --all --onlyvisible --pid {} --name . {}", process, commands);
    Require(std::system(line.c_str()) == 0, "failed: " + line);
}

bool WatchedProgram::HasFrameWithin(std::chrono::milliseconds time) const {
    pollfd awaited{.fd = frames, .events = POLLIN};
    return poll(&awaited, 1, static_cast<int>(time.count())) > 0;
}

ShownFrame WatchedProgram::NextFrame() const {
    ShownFrame frame;
    Require(HasFrameWithin(20s) && read(frames, &frame, sizeof frame) == sizeof frame, "the program shows no frame");
    return frame;
}

} // namespace quorvex
