#include "platform/desktop/DataFolder.h"

#include "platform/Errors.h"
#include "platform/desktop/Environment.h"

#include <fcntl.h>

namespace quorvex {

namespace {

const std::filesystem::path& Created(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw StorageError(folder, error.message());
    return folder;
}

} // namespace

std::filesystem::path DataFolder::Default() {
    if (const std::filesystem::path data = EnvironmentVariable("XDG_DATA_HOME"); data.is_absolute())
        return data / "quorvex";
    if (const std::filesystem::path home = EnvironmentVariable("HOME"); !home.empty())
        return home / ".local/share/quorvex";
    throw std::runtime_error("there is no home folder to keep progress in; name a folder with --data-dir");
}

DataFolder::DataFolder(const std::filesystem::path& folder) : path(Created(folder)), directory(path, O_RDONLY) {
    // The folder itself is locked: that needs no room on the disk, and leaves nothing behind after a crash.
    if (!directory.TryLock())
        throw StorageError(path, "the game is already running on this folder");
}

} // namespace quorvex
