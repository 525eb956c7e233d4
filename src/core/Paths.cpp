/*
 * Settles the save folder once, in the constructor. The platform's own path comes first, then
 * Android's folders are asked for, and one of those replaces it if found. Without an Android
 * context they stay empty and the platform's path stands.
 */
#include "core/Paths.h"

#include "platform/Errors.h"
#include "platform/Platform.h"

namespace quorvex {

Paths::Paths() : persistentDataPath(Device().system.PersistentDataPath()) {
    try {
        // A failure here is only logged, as the platform's path is already set.
        AskAndroid();
    } catch (const std::exception& error) {
        Log(std::string("NOVY SPOSOB CHYBA:") + error.what());
    }

    if (!androidInternalNoBackupStoragePath.empty())
        persistentDataPath = androidInternalNoBackupStoragePath;
    else if (!androidInternalStoragePath.empty())
        persistentDataPath = androidInternalStoragePath;
}

Paths::Path Paths::StreamingAssetsPath() {
    return Device().system.AssetsPath();
}

void Paths::AskAndroid() {
    const std::unique_ptr<AndroidContext> context = Device().system.OpenAndroidContext();
    if (!context)
        return;

    using Folder = AndroidContext::Folder;
    // Each folder is asked for in its own Attempt, so one that fails leaves its path empty and
    // does not stop the others.
    const auto ask = [&context](Folder folder, Path& path) { Attempt([&] { path = context->AbsolutePath(folder); }); };
    ask(Folder::Files, androidInternalStoragePath);
    ask(Folder::NoBackupFiles, androidInternalNoBackupStoragePath);
    ask(Folder::ExternalFiles, androidExternalStoragePath);
    ask(Folder::Obb, androidObbStoragePath);
    ask(Folder::ExternalCache, androidExternalCacheStoragePath);
    ask(Folder::Cache, androidCacheStoragePath);
}

} // namespace quorvex
