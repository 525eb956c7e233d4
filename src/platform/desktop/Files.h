#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvex {

/// An open file. Whatever goes wrong with it is a `StorageError` that gives the system's reason.
class File {
public:
    /// The flags are those of `open`.
    File(std::filesystem::path path, int flags);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    std::string ReadAll();
    void Write(std::string_view bytes);
    /// Returns once what was written would survive a power cut.
    void Sync();
    /// Whether the file's lock was free. It is held until the file is closed or the process dies.
    bool TryLock();

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path path;
    int descriptor;
};

std::string ReadFile(const std::filesystem::path& path);
/// As `ReadFile`, but fails with an `AssetError`.
std::string ReadAsset(const std::filesystem::path& path);

/// Leaves the old contents or the new, at whatever moment the game dies.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

} // namespace quorvex
