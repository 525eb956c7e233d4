#pragma once

#include "platform/SystemLanguage.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace quorvex {

/// The Android application context, as far as it tells the application's folders.
class AndroidContext {
public:
    enum class Folder { Files, NoBackupFiles, ExternalFiles, Obb, ExternalCache, Cache };

    virtual ~AndroidContext() = default;

    /// Throws when the device has no such folder.
    virtual std::filesystem::path AbsolutePath(Folder folder) = 0;
};

/// Facts about the device and the installation, and the small favours the operating system does.
class System {
public:
    virtual ~System() = default;

    virtual std::string ProductName() const = 0;
    virtual std::string Version() const = 0;

    virtual SystemLanguage Language() const = 0;
    virtual char DecimalSeparator() const = 0;
    virtual std::uint32_t RandomSeed() const = 0;

    /// The read-only folder of what ships with the game.
    virtual std::filesystem::path AssetsPath() const = 0;
    virtual std::filesystem::path PersistentDataPath() const = 0;
    /// Null on a platform that is not Android; throws when the bridge is there but fails.
    virtual std::unique_ptr<AndroidContext> OpenAndroidContext() = 0;

    virtual void Vibrate() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace quorvex
