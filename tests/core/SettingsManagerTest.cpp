/*
 * Checks how settings are loaded, defaulted and saved, and how the chosen language decides which
 * texts are shown. Start builds both managers in a fresh scene, while the fake preferences live on
 * in the device, so a second Start acts as the next run of the game. A change made through
 * SettingsManager is written to the preferences and, for the language, also passed on to
 * UITextManager through the event hub.
 */
#include "core/SettingsManager.h"

#include "core/EventManager.h"
#include "core/UITextManager.h"
#include "support/Simulation.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

/// The settings and the texts, with two tiny languages.
class SettingsAndTexts : public testing::Test, protected Simulation {
protected:
    static constexpr auto someAchievement = static_cast<AchievementsData::AvailableAchievements>(1);

    void Start() {
        // Slovak has no achievements, which lets a test see that nothing is borrowed from English.
        const UILanguageSO slovak{.jazyk = SystemLanguage::Slovak, .basicQuestionSumarneTexty = {{3, {"hej"}, {"-"}}}};
        // Result 3 occurs twice with another result between, one achievement is listed twice, and
        // the first reminder is left out. The tests of pooling, of repeats and of absent texts
        // rest on these entries.
        const UILanguageSO english{
            .jazyk = SystemLanguage::English,
            .achievementy = {{"", {{someAchievement, "first"}}}, {"", {{someAchievement, "second"}}}},
            .secondNoActivityReminderNotifikacie = {{"come", "back"}},
            .basicQuestionSumarneTexty = {{3, {"a", "b"}, {"long"}}, {2, {"x"}, {"-"}}, {3, {"c"}, {"long"}}},
            .specialMinihraSumarneTexty = {{3, {"stars"}, {"three stars"}}},
        };
        StartEngine();
        LoadScene("main", [&](SceneObject& root) {
            root.Add<UITextManagerGO>(std::vector{slovak, english});
            root.Add<SettingsManagerGO>();
        });
    }

    static SettingsManager& Settings() { return SettingsManager::Instance(); }
};

TEST_F(SettingsAndTexts, AFirstStartSavesEveryDefaultAndAChangeIsSavedAtOnce) {
    Start();
    FakePreferences::Values expected{
        {"invertedScrolling", 1}, {"displayLanguage", "English"}, {"soundEnabled", 1},          {"musicEnabled", 1},
        {"vibrationEnabled", 1},  {"notificationsEnabled", 1},    {"personalizationEnabled", 1}};
    EXPECT_EQ(device.preferences.saved, expected);

    Settings().SetSoundEnabled(false);
    Settings().SetDisplayLanguage(SystemLanguage::Slovak);
    expected["soundEnabled"] = 0;
    expected["displayLanguage"] = "Slovak";
    EXPECT_EQ(device.preferences.saved, expected);

    // A saved number other than 0 or 1 still reads as on.
    device.preferences.saved["musicEnabled"] = -3;
    Start();
    EXPECT_FALSE(Settings().SoundEnabled());
    EXPECT_TRUE(Settings().MusicEnabled());
    EXPECT_EQ(Settings().DisplayLanguage(), SystemLanguage::Slovak);
}

TEST_F(SettingsAndTexts, TheLanguageIsTheSavedOneThenTheDevicesThenEnglish) {
    using enum SystemLanguage;
    struct Case {
        const char* saved;
        SystemLanguage device;
        SystemLanguage shown;
    };
    // The device's language counts only when nothing is saved. A saved name that is misspelt, even
    // by its capital, or that has no texts leads straight to English, although the device speaks
    // Slovak.
    for (const Case& each :
         {Case{nullptr, Slovak, Slovak}, Case{nullptr, German, English}, Case{"English", Slovak, English},
          Case{"slovak", Slovak, English}, Case{"German", Slovak, English}}) {
        device.preferences.saved.clear();
        if (each.saved)
            device.preferences.saved["displayLanguage"] = each.saved;
        device.system.language = each.device;
        Start();
        EXPECT_EQ(Texts().jazyk, each.shown) << (each.saved ? each.saved : "nothing saved");
    }
}

TEST_F(SettingsAndTexts, SummariesForOneResultArePooledAndAnAchievementKeepsItsFirstTexts) {
    Start();
    UITextManager& texts = UITextManager::Instance();
    std::set<std::string> drawn;
    // Fifty draws miss one of three equally likely texts about five times in a thousand million,
    // so the full set can be expected.
    for (int draw = 0; draw < 50; ++draw)
        drawn.insert(texts.GetBasicQuestionSumarKratkyText(3));

    EXPECT_THAT(drawn, testing::ElementsAre("a", "b", "c"));
    // Both entries for result 3 carry the same long text, so it does not matter which is drawn.
    EXPECT_EQ(texts.GetBasicQuestionSumarDlhyText(3), "long");
    EXPECT_EQ(texts.GetSpecialMinihraSumarDlhyText(3), "three stars");
    // A result without texts gives an empty string, and so does the reminder that was left out.
    EXPECT_EQ(texts.GetSpecialMinihraSumarKratkyText(2), "");
    EXPECT_EQ(texts.GetAchievementLanguageData(someAchievement)->achievementName, "first");
    EXPECT_EQ(texts.GetFirstNoActivityReminderNotif().nadpis, "");
    EXPECT_EQ(texts.GetSecondNoActivityReminderNotif().obsah, "back");
}

TEST_F(SettingsAndTexts, OnlyANewLanguageIsAnnouncedAndOnlyAKnownOneChangesTheTexts) {
    Start();
    const UITextManager& texts = UITextManager::Instance();
    int announcements = 0;
    const Subscription changes = Hub().OnSystemLanguageChange.Add([&announcements] { ++announcements; });

    // English is already in use, so this call announces nothing and only the next one counts.
    Settings().SetDisplayLanguage(SystemLanguage::English);
    Settings().SetDisplayLanguage(SystemLanguage::Slovak);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(texts.GetBasicQuestionSumarKratkyText(3), "hej");
    // An achievement unknown to the current language gives null, so callers have to check for it.
    EXPECT_EQ(texts.GetAchievementLanguageData(someAchievement), nullptr);

    // There are no German texts, so the Slovak ones stay in place although the setting was
    // changed.
    Settings().SetDisplayLanguage(SystemLanguage::German);
    EXPECT_EQ(Texts().jazyk, SystemLanguage::Slovak);
}

} // namespace
} // namespace quorvex
