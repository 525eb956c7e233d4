#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quorvex {

/// A file that the game cannot do without is unusable. Unless something handles it, the game ends with this message.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

/// A file of saved progress could not be read or written.
class StorageError : public FileError {
public:
    using FileError::FileError;
};

/// A file shipped with the game is missing or malformed.
class AssetError : public FileError {
public:
    using FileError::FileError;
};

/// Runs a step that the game can do without, such as a call into an outside service, and tells whether it succeeded.
template <class Step>
bool Attempt(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace quorvex
