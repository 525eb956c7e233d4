/*
 * Checks the desktop stores that live in plain files: the locked data folder, preferences, remote
 * settings, analytics and the local player profile. Each test works in a temporary folder of its
 * own, writes good or damaged contents to a file there, and reads the outcome from the store, the
 * file and the console lines. A full disk is imitated with /dev/full, where a write fails for want
 * of space. A restart is imitated by building a second store over the same file.
 */
#include "platform/Errors.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/FilePreferences.h"
#include "platform/desktop/FileRemoteSettings.h"
#include "platform/desktop/LocalGameServices.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

#include <sstream>

namespace quorvex {
namespace {

using namespace testing;

struct DataFiles : Test {
    TemporaryFolder folder;
    // Only a path: no file is there until a test or a store writes one. It is built from folder,
    // which must therefore be declared before it.
    std::filesystem::path file = folder.Path() / "data.json";
    FakeClock clock;
    FakeConsole console;
    Agenda agenda{clock};
};

TEST_F(DataFiles, OnlyOneCopyRunsOnAFolder) {
    const std::filesystem::path path = folder.Path() / "not/there/yet";
    {
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<StorageError>(HasSubstr("already running")));
    }
    // The first holder ended with its block, so the folder can be taken again.
    EXPECT_NO_THROW(DataFolder{path});

    ReplaceFile(file, "not a folder");
    EXPECT_THROW(DataFolder{file}, StorageError);
}

TEST_F(DataFiles, SavedPreferencesSurviveARestart) {
    FilePreferences before(file, console);
    before.SetInt("sound", -3);
    before.SetString("language", "Slovenčina");
    before.Save();
    // Set after Save, so it must not reach the file.
    before.SetInt("unsaved", 1);

    const FilePreferences after(file, console);
    EXPECT_EQ(after.GetInt("sound"), -3);
    EXPECT_EQ(after.GetString("language"), "Slovenčina");
    // Asking for a value as the wrong type gives the default, 0 or an empty string, and isn't
    // reported.
    EXPECT_EQ(after.GetInt("language"), 0);
    EXPECT_EQ(after.GetString("sound"), "");
    EXPECT_FALSE(after.HasKey("unsaved"));
    EXPECT_THAT(console.lines, IsEmpty());
}

TEST_F(DataFiles, EveryDamagedPreferencesFileIsReportedAndKept) {
    // In turn: an empty file, one cut off in the middle of a key, an array in place of an object,
    // a value that is neither number nor string, and bytes that aren't UTF-8.
    const std::vector<std::string> damaged{"", R"({"sound": 1, "mus)", "[1]", R"({"sound": {}})", "\xFF\xFE"};
    for (const std::string& contents : damaged) {
        ReplaceFile(file, contents);
        FilePreferences preferences(file, console);
        EXPECT_FALSE(preferences.HasKey("sound"));
        // Saving afterwards shows that the new file doesn't cost the damaged one, which must have
        // been put elsewhere.
        preferences.SetInt("sound", 1);
        preferences.Save();
    }

    std::vector<std::string> setAside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path() != file)
            setAside.push_back(ReadFile(entry));
    // Each damaged text must be found once, so a later one may not take the name of an earlier one
    // and overwrite it.
    EXPECT_THAT(setAside, UnorderedElementsAreArray(damaged));
    EXPECT_THAT(console.lines, AllOf(SizeIs(damaged.size()), Each(HasSubstr(file.string()))));
}

TEST_F(DataFiles, AFullDiskLeavesTheOldPreferences) {
    FilePreferences preferences(file, console);
    preferences.SetInt("sound", 1);
    preferences.Save();

    // The link sends what is written to data.json.new to the full device, so Save fails before
    // data.json itself is touched.
    std::filesystem::create_symlink("/dev/full", file.string() + ".new");
    preferences.SetInt("sound", 2);
    EXPECT_THROW(preferences.Save(), StorageError);
    EXPECT_EQ(FilePreferences(file, console).GetInt("sound"), 1);
}

TEST_F(DataFiles, RemoteSettingsGiveOnlyWhatIsWellTyped) {
    FileRemoteSettings settings(file, console);
    EXPECT_EQ(settings.GetInteger("lives"), std::nullopt);

    ReplaceFile(file, R"({"lives": 7, "adverts": false, "name": "x", "half": 0.5, "huge": 18446744073709551615})");
    std::optional<std::int64_t> lives;
    const Subscription update = settings.updated.Add([&] { lives = settings.GetInteger("lives"); });
    // ForceUpdate reads the file and raises updated, so the handler above has set lives by the
    // time this returns.
    settings.ForceUpdate();
    EXPECT_EQ(lives, 7);
    EXPECT_EQ(settings.GetNumber("lives"), 7.0);
    EXPECT_EQ(settings.GetBool("adverts"), false);
    EXPECT_EQ(settings.GetString("name"), "x");
    EXPECT_THAT(console.lines, IsEmpty());

    // The largest of these is 2^64 - 1, too big for a signed 64-bit integer. A key asked for twice
    // is reported once, hence two lines for three questions.
    for (const char* key : {"half", "huge", "half"})
        EXPECT_EQ(settings.GetInteger(key), std::nullopt);
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("half"), HasSubstr("huge")));
}

TEST_F(DataFiles, MalformedRemoteSettingsCostOneLine) {
    for (const char* contents : {R"({"lives": 7)", "[7]", ""}) {
        ReplaceFile(file, contents);
        // Cleared before the settings are built, so a complaint from the constructor counts
        // towards the one line as well.
        console.lines.clear();
        FileRemoteSettings settings(file, console);
        settings.ForceUpdate();
        EXPECT_EQ(settings.GetInteger("lives"), std::nullopt);
        EXPECT_THAT(console.lines, SizeIs(1)) << contents;
    }
}

TEST_F(DataFiles, AnalyticsKeepTheNewestWholeLinesWithinTheBound) {
    FileAnalytics analytics(file, {}, clock, console);
    analytics.CustomEvent("won", {{"field", 3}, {"name", "ľad\n"}});
    // Inside the raw literal \n is the two characters of a JSON escape, which keeps the event on
    // one line; the ordinary literal after it is the real line end.
    EXPECT_EQ(ReadFile(file), R"({"time":"2026-06-10T12:00:00Z","event":"won","parameters":{"field":3,"name":"ľad\n"}})"
                              "\n");

    constexpr int count = 700;
    for (int i = 1; i <= count; ++i) {
        analytics.CustomEvent("filler", {{"number", i}, {"text", std::string(1000, 'x')}});
        // Checked after each event, so the file may not outgrow the bound even for a moment
        // between two events.
        ASSERT_LE(std::filesystem::file_size(file), FileAnalytics::sizeBound);
    }

    std::vector<int> numbers;
    std::istringstream lines(ReadFile(file));
    // The first event, "won", has no number and its conversion to int would throw, so this also
    // shows that the oldest line is gone.
    for (std::string line; std::getline(lines, line);)
        numbers.push_back(nlohmann::json::parse(line)["parameters"]["number"]);
    ASSERT_GT(numbers.size(), 100);
    EXPECT_EQ(numbers.back(), count);
    // The numbers left must run without a gap up to the last: if 300 lines remain, the first of
    // them is 700 + 1 - 300 = 401.
    EXPECT_EQ(numbers.front(), count + 1 - std::ssize(numbers));
}

TEST_F(DataFiles, AnalyticsThatCannotBeWrittenDoNotStopTheGame) {
    FileAnalytics analytics("/dev/full", {}, clock, console);
    analytics.CustomEvent("one", {});
    analytics.CustomEvent("two", {});
    EXPECT_THAT(console.lines, SizeIs(1));
}

TEST_F(DataFiles, ThePrivacyPageIsALocalAddress) {
    const std::filesystem::path page = folder.Path() / "môj #1.html";
    FileAnalytics analytics(file, page, clock, console);
    StrictMock<MockFunction<void(const std::string&)>> success;
    StrictMock<MockFunction<void(const std::string&)>> failure;
    const InSequence inOrder;
    // The page doesn't exist at the first call and does at the second, so failure must come before
    // success. The strict mocks reject any further call.
    EXPECT_CALL(failure, Call);
    EXPECT_CALL(success, Call(AllOf(StartsWith("file:///"), EndsWith("/m%C3%B4j%20%231.html"))));

    analytics.FetchPrivacyUrl(success.AsStdFunction(), failure.AsStdFunction());
    ReplaceFile(page, "");
    analytics.FetchPrivacyUrl(success.AsStdFunction(), failure.AsStdFunction());
}

TEST_F(DataFiles, TheProfileConfirmsOnlyWhatItHasKept) {
    // The flag is text and not a boolean; the profile must still load, and counts as signed out.
    ReplaceFile(file, R"({"signedIn": "perhaps"})");
    LocalGameServices services(file, agenda, console);
    std::vector<std::pair<std::string, bool>> answers;
    const Subscription listening =
        services.unlockAnswered.Add([&](const std::string& title, bool taken) { answers.emplace_back(title, taken); });

    services.Unlock("Signed out");
    services.SignIn();
    services.Unlock("Kept");
    std::filesystem::create_symlink("/dev/full", file.string() + ".new");
    services.Unlock("Disk full");
    // Unlock doesn't answer from within the call: the answers wait in the agenda until it is run.
    EXPECT_THAT(answers, IsEmpty());
    agenda.RunDue();
    EXPECT_THAT(answers, ElementsAre(Pair("Signed out", false), Pair("Kept", true), Pair("Disk full", false)));

    std::filesystem::remove(file.string() + ".new");
    // A new profile over the same file knows only what was written, so the title refused for the
    // full disk must not turn up in it.
    LocalGameServices restarted(file, agenda, console);
    EXPECT_TRUE(restarted.IsSignedIn());
    restarted.SignOut();
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file)), R"({"signedIn": false, "unlocked": ["Kept"]})"_json);
}

} // namespace
} // namespace quorvex
