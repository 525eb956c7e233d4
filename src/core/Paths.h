#pragma once

#include "platform/engine/Singleton.h"

#include <filesystem>

namespace quorvex {

/// Decides the folder under which progress is saved. On Android it prefers one that is left out of cloud backups.
class Paths : public Singleton<Paths> {
public:
    using Path = std::filesystem::path;

    Paths();

    const Path& PersistantDataPath() const { return persistentDataPath; }
    static Path StreamingAssetsPath();
    static Path DataPath() { return StreamingAssetsPath().parent_path(); }

    // Empty where the device has no such folder.
    const Path& AndroidInternalStoragePath() const { return androidInternalStoragePath; }
    const Path& AndroidInternalNoBackupStoragePath() const { return androidInternalNoBackupStoragePath; }
    const Path& AndroidExternalStoragePath() const { return androidExternalStoragePath; }
    const Path& AndroidObbStoragePath() const { return androidObbStoragePath; }
    const Path& AndroidCacheStoragePath() const { return androidCacheStoragePath; }
    const Path& AndroidExternalCacheStoragePath() const { return androidExternalCacheStoragePath; }

private:
    void AskAndroid();

    Path androidInternalStoragePath;
    Path androidInternalNoBackupStoragePath;
    Path androidExternalStoragePath;
    Path androidObbStoragePath;
    Path androidCacheStoragePath;
    Path androidExternalCacheStoragePath;
    Path persistentDataPath;
};

} // namespace quorvex
