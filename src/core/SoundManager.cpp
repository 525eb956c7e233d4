/*
 * Posts named events and switches to the audio device after checking the player's settings. Sounds
 * and music have separate gates, and a closed gate gives `notPosted` without touching the device.
 * Ambience goes through the music gate, while sounds under test pass a group choice first and the
 * sound gate after it. Muting works apart from the settings, by turning the listener off and on.
 */
#include "core/SoundManager.h"

#include "core/RemoteConfigManager.h"
#include "core/SettingsManager.h"
#include "platform/Platform.h"

#include <array>

namespace quorvex {

namespace {

constexpr std::string_view musicDynamic = "Music_Dynamic";

} // namespace

// Has no gate of its own; `PlaySoundEvent` and `PlayMusicEvent` check their setting first and then
// come here.
int SoundManager::PlaySoundFromEvent(std::string_view eventName) {
    return Device().audio.PostEvent(eventName);
}

int SoundManager::PlaySoundEvent(std::string_view eventName) {
    return SettingsManager::Instance().SoundEnabled() ? PlaySoundFromEvent(eventName) : notPosted;
}

int SoundManager::PlayMusicEvent(std::string_view eventName) {
    return SettingsManager::Instance().MusicEnabled() ? PlaySoundFromEvent(eventName) : notPosted;
}

int SoundManager::SetSoundSwitch(std::string_view group, std::string_view switchname) {
    return SettingsManager::Instance().SoundEnabled() ? Device().audio.SetSwitch(group, switchname) : notPosted;
}

int SoundManager::SetMusicSwitch(std::string_view group, std::string_view switchname) {
    return SettingsManager::Instance().MusicEnabled() ? Device().audio.SetSwitch(group, switchname) : notPosted;
}

void SoundManager::StartBGMusic() {
    PlayMusicEvent("music_play");
    SetMusicSwitch(musicDynamic, "Default");
}

void SoundManager::ChangeBGMusicDynamic(std::string_view dynamic) {
    if (dynamic == aktualnaBGMusicDynamic)
        return;
    aktualnaBGMusicDynamic = dynamic;
    SetMusicSwitch(musicDynamic, dynamic);
}

// The switch is set between stop and start, so that the start event meets the new ambience.
void SoundManager::StartAmbient(std::string_view ambient) {
    PlayMusicEvent("ambients_stop");
    SetMusicSwitch("Ambients", ambient);
    PlayMusicEvent("ambients_start");
}

void SoundManager::StartBonusAmbient(int levelid) {
    if (const std::string_view ambient = LeveIdToAmbientName(levelid); !ambient.empty())
        StartAmbient(ambient);
}

// Ids count from 1 and the array from 0: 1 gives `london_city`, 28 gives `coffe_shop`, and 0 or 29
// gives an empty name, on which `StartBonusAmbient` leaves the current ambience alone.
std::string_view SoundManager::LeveIdToAmbientName(int levelId) {
    // clang-format off
    static constexpr auto byLevel = std::to_array<std::string_view>({
        "london_city", "lord_of_the_ring_land", "winter_mountains",
        "world_war", "farm", "coast_modern", "new_york",
        "city_in_fire", "residential_area", "factories",
        "chamical_laboratory", "chamical_laboratory", "chamical_laboratory",
        "park_with_lake", "basketball_playground", "workout_place",
        "music_pub", "dj_stage", "music_pub",
        "burger_fastfood", "mexican_fastfood", "fish_and_chips",
        "china_restaurant", "african_market", "market",
        "romantic_restaurant", "patisserie", "coffe_shop",
    });
    // clang-format on
    return levelId >= 1 && levelId <= std::ssize(byLevel) ? byLevel.at(levelId - 1) : "";
}

void SoundManager::PlayByGroup(std::string_view groupA, std::string_view groupB) {
    // Any group but B gets `groupA`. With `groupB` left at its empty default, as for
    // `CommercialBeforeSound`, group B hears nothing.
    const std::string_view eventName = RemoteConfigManager::Instance().SoundMattersTestGroup() == "B" ? groupB : groupA;
    if (!eventName.empty())
        PlaySoundEvent(eventName);
}

void SoundManagerGO::MuteSoundForXSeconds(Seconds seconds) {
    Device().audio.SetListenerEnabled(false);
    crtns.Add(After(seconds, [] { Device().audio.SetListenerEnabled(true); }));
}

void SoundManagerGO::UnmuteSounds() {
    Device().audio.SetListenerEnabled(true);
    // Cancels pending timers, since one left from this mute could end a later mute early.
    crtns.StopAll();
}

void VibrationManager::Vibrate() {
    if (SettingsManager::Instance().VibrationEnabled())
        Device().system.Vibrate();
}

} // namespace quorvex
