#pragma once

#include "platform/desktop/Files.h"

namespace quorvex {

/// The folder of the player's progress, which this copy of the game has to itself for as long as the object lives.
class DataFolder {
public:
    /// Where the desktop keeps applications' data.
    static std::filesystem::path Default();

    /// Makes the folder if need be. One that cannot be used, or that another copy is using, is a `StorageError`.
    explicit DataFolder(const std::filesystem::path& folder);

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    File directory;
};

} // namespace quorvex
