/*
 * Wraps a POSIX file descriptor whose failures become StorageError, and builds on it the reading
 * and replacing of whole files. Assets are read through a stream instead, as their failures have
 * another type.
 */
#include "platform/desktop/Files.h"

#include "platform/Errors.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>

namespace quorvex {

// The descriptor is opened from the member, since the parameter has been moved from by then. If
// opening fails, the constructor throws and the destructor does not run, so no invalid descriptor
// is closed.
File::File(std::filesystem::path path, int flags)
    : path(std::move(path)), descriptor(open(this->path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor < 0)
        Fail();
}

File::~File() {
    close(descriptor);
}

std::string File::ReadAll() {
    std::string contents;
    std::array<char, 16384> block;
    while (const ssize_t count = read(descriptor, block.data(), block.size())) {
        if (count < 0)
            Fail();
        contents.append(block.data(), static_cast<std::size_t>(count));
    }
    return contents;
}

void File::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0)
            Fail();
        // The system may take fewer bytes than it was offered; the loop then goes on with the
        // rest.
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void File::Sync() {
    if (fsync(descriptor) != 0)
        Fail();
}

bool File::TryLock() {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;
    // This error means that somebody else holds the lock, which is an answer and not a failure.
    if (errno != EWOULDBLOCK)
        Fail();
    return false;
}

void File::Fail() const {
    // Reads errno, so it must be called straight after the system call that failed.
    throw StorageError(path, std::strerror(errno));
}

std::string ReadFile(const std::filesystem::path& path) {
    return File(path, O_RDONLY).ReadAll();
}

std::string ReadAsset(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw AssetError(path, std::strerror(errno));
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

// The draft lies beside the target, so the rename stays within one file system and swaps the files
// in one step. Syncing comes first, or the new name could point to contents not yet on the disk.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path draft = path.string() + ".new";
    File file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(contents);
    file.Sync();
    if (rename(draft.c_str(), path.c_str()) != 0)
        throw StorageError(path, std::strerror(errno));
}

} // namespace quorvex
