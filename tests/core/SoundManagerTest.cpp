/*
 * Listens to what SoundManager posts to the fake audio device under different settings, test
 * groups and mutes. The fixture starts the engine and adds the sound object, which sets the music
 * going at once. Heard returns the posts and empties the list, so tests call it once to throw away
 * earlier posts and again to collect those they caused.
 */
#include "core/SoundManager.h"

#include "core/RemoteConfigManager.h"
#include "core/SettingsManager.h"
#include "support/Simulation.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;

class Hearing : public testing::Test, protected Simulation {
protected:
    Hearing() {
        device.preferences.saved["displayLanguage"] = "English";
        StartEngine();
        LoadScene("main", [](SceneObject& root) { root.Add<SoundManagerGO>(); });
    }

    /// What has been posted since the last time.
    std::vector<std::string> Heard() { return std::exchange(device.audio.posted, {}); }
};

TEST_F(Hearing, TheMusicStartsWithTheGameAndChangesItsMoodOnlyWhenThatIsNew) {
    // The first "Default" is posted although the start had already set it, because only earlier
    // calls are compared. The second "Loose" repeats the call before it and is dropped.
    for (const char* dynamic : {"Default", "Loose", "Loose", "Default"})
        Sounds().ChangeBGMusicDynamic(dynamic);

    EXPECT_THAT(Heard(), ElementsAre("music_play", "Music_Dynamic=Default", "Music_Dynamic=Default",
                                     "Music_Dynamic=Loose", "Music_Dynamic=Default"));
}

TEST_F(Hearing, SoundMusicAndVibrationEachHaveTheirOwnSetting) {
    SettingsManager& settings = SettingsManager::Instance();
    const auto playAll = [this] {
        // Drops whatever the change of settings itself has posted.
        Heard();
        Sounds().DefaultUISound();
        Sounds().RightButtonSound();
        // Of these three levels only one brings an ambient, as the single start in the expected
        // list shows.
        for (const int level : {0, 28, 29})
            Sounds().StartBonusAmbient(level);
        VibrationManager::Instance().Vibrate();
        return Heard();
    };

    settings.SetSoundEnabled(false);
    // The ambient goes with the music setting and the buttons with the sound setting, so turning
    // one off silences just its own half.
    EXPECT_THAT(playAll(), ElementsAre("ambients_stop", "Ambients=coffe_shop", "ambients_start"));
    EXPECT_EQ(Sounds().PlaySoundEvent("anything"), -1);

    settings.SetSoundEnabled(true);
    settings.SetMusicEnabled(false);
    settings.SetVibrationEnabled(false);
    EXPECT_THAT(playAll(), ElementsAre("default_menu_click_button", "special_right_button"));
    // The count covers both rounds: the first vibrated, the second came after vibration was turned
    // off.
    EXPECT_EQ(device.system.vibrations, 1);
}

TEST_F(Hearing, OnlyGroupBOfARunningTestHearsThePlainSounds) {
    const auto playFor = [this](bool running, const std::string& group) {
        // The values take effect only through Init, so they must be in place before it is called.
        device.remoteSettings.values = {{"SLSoundMattersABRunning", running}, {"SLSoundMattersABGroup", group}};
        RemoteConfigManager::Instance().Init();
        Heard();
        Sounds().RightButtonSound();
        Sounds().WrongButtonSound();
        Sounds().SpecialAbilitySound();
        Sounds().UspesneVyhodnotenie();
        Sounds().NeuspesneVyhodnotenie();
        return Heard();
    };
    const auto special = ElementsAre("special_right_button", "special_wrong_button", "special_special_ability",
                                     "special_commercial_after", "special_lose_positive");

    // Five calls give three posts here, since the two results of an evaluation have no plain
    // sound. Group B counts only while the test is running, and a small "b" is not that group.
    EXPECT_THAT(playFor(true, "B"),
                ElementsAre("default_right_button", "default_wrong_button", "default_special_ability"));
    EXPECT_THAT(playFor(false, "B"), special);
    EXPECT_THAT(playFor(true, "b"), special);
}

TEST_F(Hearing, AMuteThatWasEndedEarlyDoesNotCutTheNextShort) {
    SoundManagerGO& host = SoundManagerGO::Instance();
    host.MuteSoundForXSeconds(30s);
    Wait(5s);
    host.UnmuteSounds();
    EXPECT_TRUE(device.audio.listening);

    // The first mute would have ended at 30 s and this one ends at 5 + 30 = 35 s. Looking after 29
    // s, at 34 s, shows that the older timer no longer has a say.
    host.MuteSoundForXSeconds(30s);
    Wait(29s);
    EXPECT_FALSE(device.audio.listening);
    Wait(1s);
    EXPECT_TRUE(device.audio.listening);
}

} // namespace
} // namespace quorvex
