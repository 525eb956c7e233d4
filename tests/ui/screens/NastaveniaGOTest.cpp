/*
 * Works the settings screen row by row and checks what each one saves, reports, sounds and shows,
 * and whether the choice outlives a restart. Enter restarts the game and opens the screen, so it
 * serves both as the setup and as the way to prove that something was kept. Heard and Reported
 * hand over what has gathered since they were last called, which is why some calls ignore the
 * result. The later tests change the language and delete the progress, then visit other screens to
 * see the effect.
 */
#include "ui/screens/NastaveniaGO.h"

#include "core/UITextManager.h"
#include "platform/Unicode.h"
#include "support/PlayingSmallBanks.h"

namespace quorvex {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr auto click = "default_menu_click_button";

struct SettingsScreen : PlayingSmallBanks {
    void SetUp() override { Enter(); }

    /// Starts the game afresh.
    void Enter() {
        Restart();
        player.Tap("menu/settings");
        EXPECT_THAT(Reported(), Contains("settings_screen_open"));
        // Drops the sounds of starting up and opening the screen, so that tests can compare the
        // exact list their own taps cause.
        Heard();
    }
    void Tap(const std::string& row) { player.Tap("settingsScreen/page/" + row); }
    static std::string Picture(const std::string& row) { return eyes::ImageOf(row + "/state").picture; }
};

TEST_F(SettingsScreen, EachToggleIsSavedSoundedAndReportedAtOnce) {
    using Lines = std::vector<std::string>;
    struct Toggle {
        std::string row;
        std::string key;
        std::string event;
        // A plain toggle makes just the click both ways. Sound is the exception: turning it off
        // silences its own click too, so its list is empty.
        Lines turningOff{click};
        Lines turningOn{click};
    };
    const std::vector<Toggle> toggles{
        {"music", "musicEnabled", "music", {click, "music_stop"}, {click, "music_play", "Music_Dynamic=Default"}},
        {"sound", "soundEnabled", "sounds", {}},
        {"vibration", "vibrationEnabled", "vibrations"},
        {"bell", "notificationsEnabled", "notifications"},
        {"swipe", "invertedScrolling", ""},
    };
    for (const Toggle& toggle : toggles) {
        // The settings start switched on, so the first tap turns a row off and the second turns it
        // back on.
        for (const bool on : {false, true}) {
            SCOPED_TRACE(toggle.row);
            Tap(toggle.row);
            EXPECT_EQ(Heard(), on ? toggle.turningOn : toggle.turningOff);
            // The name fills both places, as in music_change music="False". The swipe row has no
            // event name and must report nothing.
            const std::string event = fmt::format(R"({0}_change {0}="{1}")", toggle.event, on ? "True" : "False");
            EXPECT_EQ(Reported(), toggle.event.empty() ? Lines{} : Lines{event});
            EXPECT_EQ(Picture(toggle.row), on ? "ui/toggle-on" : "ui/toggle-off");
            EXPECT_EQ(std::get<int>(device.preferences.saved.at(toggle.key)), on);
        }
    }
}

TEST_F(SettingsScreen, WithEverythingOffTheGameKeepsQuietAfterARestart) {
    for (const char* row : {"music", "sound", "vibration", "bell"})
        Tap(row);
    // Drops the clicks and the music's stop from the taps above, so that silence is measured from
    // the restart on.
    Heard();
    Restart();
    player.Tap("menu/settings");
    EXPECT_EQ(Picture("bell"), "ui/toggle-off");
    player.Back();
    player.OpenField(1);
    player.Answer({Wrong});
    // Playing a wrong answer and leaving the game give sound, vibration and notifications their
    // chance to break the silence.
    player.GoToBackground();

    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(device.system.vibrations, 0);
    EXPECT_THAT(device.notifications.scheduled, IsEmpty());
}

TEST_F(SettingsScreen, PersonalisationIsTurnedOffOnlyAfterAYesWhichOpensThePrivacyPage) {
    device.consent.region = Consent::Region::InEea;
    // The region is set before this restart, so the game starts up with it in place.
    Enter();
    Tap("privacy");
    EXPECT_EQ(eyes::Read("yesNo/message"), Texts().personalizovaneReklamyHlaska);
    // The back key counts as a no, so the dialog closes and the toggle stays on.
    player.Back();
    EXPECT_THAT(Windows(), ElementsAre("nastavenia"));
    EXPECT_EQ(Picture("privacy"), "ui/toggle-on");

    Tap("privacy");
    player.Reply(true);
    EXPECT_EQ(Picture("privacy"), "ui/toggle-off");
    EXPECT_THAT(Reported(), ElementsAre(R"(personalization_change personalization="False")"));
    // After a restart the refusal must still hold, and the restart also clears the reports
    // gathered so far.
    Enter();
    EXPECT_EQ(device.consent.granted, false);

    // Turning it on again asks nothing. The single opened address below therefore stems from the
    // earlier yes.
    Tap("privacy");
    EXPECT_EQ(Picture("privacy"), "ui/toggle-on");
    EXPECT_THAT(Reported(), ElementsAre(R"(personalization_change personalization="True")"));
    EXPECT_THAT(device.system.openedUrls, ElementsAre(device.analytics.privacyUrl));
}

TEST_F(SettingsScreen, TheFlagStepsThroughTheLanguagesAndRound) {
    EXPECT_EQ(eyes::Read("settingsScreen/version"), "Quorvex v1.0.0");
    // The game starts in English, so two taps pass through Slovak and come round to English again.
    for (const SystemLanguage language : {SystemLanguage::Slovak, SystemLanguage::English}) {
        const UILanguageSO& texts = *UITextManagerGO::Instance().Find(language);
        Tap("globe");
        EXPECT_EQ(Picture("globe"), texts.vlajka);
        EXPECT_EQ(eyes::Read("music/caption"), unicode::ToUpper(texts.nastaveniaHudba));
        EXPECT_THAT(Reported(), ElementsAre(fmt::format(R"(language_change lang="{}")", NameOf(language))));
    }
}

TEST_F(SettingsScreen, ANewLanguageReachesEveryScreenQuestionAndNotificationWithoutARestart) {
    SaveBonusResults(2, 30, 20, 12);
    player.StartWithFieldsWon(20);
    // Everything is seen in English first, so that whatever is kept from then would show.
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Slovak}) {
        const UILanguageSO& texts = *UITextManagerGO::Instance().Find(language);
        // Questions in the small banks begin with their language code, which tells from the text
        // alone which bank was used.
        const std::string code = language == SystemLanguage::English ? "en " : "sk ";
        const auto expectCaptions = [](std::initializer_list<std::string> captions) {
            for (const std::string& caption : captions)
                EXPECT_TRUE(eyes::SeesText(unicode::ToUpper(caption))) << caption;
        };

        player.Tap("menu/shop");
        expectCaptions({texts.obchodObchod, texts.obchodUniverzita, texts.obchodUniverzitaVstupit,
                        texts.obchodMaxZivoty + "   +1"});
        player.Tap("shop/enter");
        player.Tap("student1");
        player.Back();
        player.Back();
        // Leaving the game with the university visited is what puts the notification under test
        // among the pending ones, already in the current language.
        player.GoToBackground();
        EXPECT_EQ(device.notifications.Pending().at(0).body, texts.notifikaciaUniverzitaPopis);
        player.ReturnToForeground();

        player.Tap("achievementsButton/trophy");
        for (const UILanguageAchievementsSO& group : texts.achievementy) {
            // The first achievement of each group stands for the rest. Rows are named by the
            // achievement's constant, which does not change with the language, so they can be
            // found in both rounds.
            const auto& first = group.achievementy.at(0);
            const std::string row(AchievementsData::GetAchievementConstatFromEnum(first.achievement));
            EXPECT_EQ(eyes::Read(row + "/description"), first.achievementDescription);
        }
        player.Back();

        player.OpenBonus(1);
        expectCaptions({texts.bonusNazovText, texts.bonusPreskocitText});
        for (const char* game : {"game-choice", "game-true-false"}) {
            player.StartBonusGame(game);
            EXPECT_THAT(player.Question(), StartsWith(code));
            player.Back();
        }
        player.Back();

        player.OpenPulley();
        expectCaptions({texts.sumarLeveluHraj, texts.sumarLeveluHrat});
        player.Tap("blockSummary/action");
        EXPECT_THAT(player.Question(), StartsWith(code));
        // Three steps back lead from the question to the menu, where the settings button is.
        for (int screen = 0; screen < 3; ++screen)
            player.Back();

        player.Tap("menu/settings");
        // Switches to Slovak for the second round, with the game still running.
        Tap("globe");
        player.Back();
    }
}

// No question has been shown in English here, so this covers a first field opened after the
// change, beside the test above, where English was seen first.
TEST_F(SettingsScreen, AFieldAsksInTheNewLanguage) {
    Tap("globe");
    player.Back();
    player.OpenField(1);
    EXPECT_THAT(player.Question(), StartsWith("sk basic"));
}

TEST_F(SettingsScreen, DeletingProgressAsksQuitsAndLeavesAFirstStartWithTheSameSettings) {
    // A setting is changed from its default, so that the end of the test can tell kept settings
    // from fresh ones.
    Tap("vibration");
    player.Back();
    player.WinField(1);
    // Restarting also clears the reports from winning the field, so only the reset is left to be
    // compared below.
    Enter();
    Tap("trash");
    player.Reply(false);
    EXPECT_EQ(player.Save().Value("pocetZodpovedanychBasicPolicok"), "1");

    Tap("trash");
    player.Reply(true);
    // A yes stops the game, and the tables are read while it is down, before a new start could
    // write to them.
    EXPECT_FALSE(player.TheEngine().IsRunning());
    EXPECT_THAT(Reported(), ElementsAre("progress_reset"));
    for (const char* table : {"PDATA", "ADATA", "BASIC", "STARS"})
        EXPECT_THAT(player.Save().Table(table), IsEmpty()) << table;

    Enter();
    // The new start has the opening balance and no star on the field won before, while the
    // vibration setting is still off.
    EXPECT_EQ(player.Hud(), (Hud{.lives = 5, .coins = 150, .dollars = 15}));
    EXPECT_EQ(player.StarOn(1), Star::None);
    EXPECT_EQ(Picture("vibration"), "ui/toggle-off");
}

} // namespace
} // namespace quorvex
