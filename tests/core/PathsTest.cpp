/*
 * Checks where the game keeps its data when the fake system offers an Android context, and what
 * happens when it can't. Each case installs a factory for the context and restarts the engine, so
 * that the paths are worked out anew.
 */
#include "core/Paths.h"

#include "support/Simulation.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using Folder = AndroidContext::Folder;

struct Handset : AndroidContext {
    explicit Handset(std::map<Folder, std::string> folders) : folders(std::move(folders)) {}
    // A folder absent from the map makes at() throw, which is how a handset without that folder is
    // played.
    std::filesystem::path AbsolutePath(Folder folder) override { return folders.at(folder); }

    std::map<Folder, std::string> folders;
};

TEST(DataRoot, IsTheNoBackupFolderThenTheFilesFolderThenThePlatformsOwn) {
    Simulation simulation;
    FakeSystem& system = simulation.device.system;
    const auto rootWith = [&](const std::map<Folder, std::string>& folders) {
        // The map is copied into the factory, which stays installed after this call has returned.
        system.android = [folders] { return std::make_unique<Handset>(folders); };
        simulation.StartEngine();
        return Paths::Instance().PersistantDataPath();
    };

    EXPECT_EQ(rootWith({{Folder::Files, "/files"}, {Folder::NoBackupFiles, "/kept"}}), "/kept");
    EXPECT_EQ(rootWith({{Folder::Files, "/files"}}), "/files");
    EXPECT_EQ(rootWith({{Folder::Cache, "/cache"}}), system.data.Path());
    EXPECT_EQ(Paths::Instance().AndroidCacheStoragePath(), "/cache");
    // A missing folder is ordinary and leaves no message, unlike the failing bridge in the next
    // test.
    EXPECT_THAT(simulation.device.console.lines, testing::IsEmpty());
}

TEST(DataRoot, ABridgeThatFailsIsReported) {
    Simulation simulation;
    // The return type is spelled out because a body that only throws would be deduced as void.
    simulation.device.system.android = []() -> std::unique_ptr<AndroidContext> {
        throw std::runtime_error("no activity");
    };
    simulation.StartEngine();

    EXPECT_EQ(Paths::Instance().PersistantDataPath(), simulation.device.system.data.Path());
    EXPECT_THAT(simulation.device.console.lines, testing::ElementsAre("NOVY SPOSOB CHYBA:no activity"));
}

} // namespace
} // namespace quorvex
