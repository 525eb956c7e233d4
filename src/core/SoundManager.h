#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

#include <string>
#include <string_view>

namespace quorvex {

/// Names every sound that the game makes, and gates sounds and music by their settings.
class SoundManager : public Singleton<SoundManager> {
public:
    /// The result of asking for a sound whose setting is off.
    static constexpr int notPosted = -1;

    int PlaySoundFromEvent(std::string_view eventName);
    int PlaySoundEvent(std::string_view eventName);
    int PlayMusicEvent(std::string_view eventName);
    int SetSoundSwitch(std::string_view group, std::string_view switchname);
    int SetMusicSwitch(std::string_view group, std::string_view switchname);

    // Sounds that everybody hears.
    void DefaultUISound() { PlaySoundEvent("default_menu_click_button"); }
    void SelectSound() { PlaySoundEvent("default_select_button"); }
    void HeartSound() { PlaySoundEvent("special_hearth"); }
    void CoinsSound() { PlaySoundEvent("special_coins"); }
    void MoneySound() { PlaySoundEvent("special_money"); }
    void AdSound() { PlaySoundEvent("special_coins"); }

    // Sounds under test, which group B hears plainer or not at all.
    void CommercialBeforeSound() { PlayByGroup("special_commercial_before"); }
    void CommercialAfterSound() { PlayByGroup("special_commercial_after"); }
    void LostButPositiveSound() { PlayByGroup("special_lose_positive"); }
    void UspesneVyhodnotenie() { CommercialAfterSound(); }
    void NeuspesneVyhodnotenie() { LostButPositiveSound(); }
    void RightButtonSound() { PlayByGroup("special_right_button", "default_right_button"); }
    void WrongButtonSound() { PlayByGroup("special_wrong_button", "default_wrong_button"); }
    void SpecialAbilitySound() { PlayByGroup("special_special_ability", "default_special_ability"); }

    // Music and ambience.
    void StartBGMusic();
    void StopBGMusic() { PlayMusicEvent("music_stop"); }
    void ChangeBGMusicDynamic(std::string_view dynamic);
    void StartAmbient(std::string_view ambient);
    void StartBonusAmbient(int levelid);
    void StopBonusAmbient() { PlayMusicEvent("ambients_stop"); }
    /// Empty for an id that is no bonus level.
    static std::string_view LeveIdToAmbientName(int levelId);

private:
    void PlayByGroup(std::string_view groupA, std::string_view groupB = {});

    std::string aktualnaBGMusicDynamic;
};

/// Short for `SoundManager::Instance()`.
inline SoundManager& Sounds() {
    return SoundManager::Instance();
}

/// Starts the music, and can silence everything for a while.
class SoundManagerGO : public Component, public ComponentSingleton<SoundManagerGO> {
public:
    static SoundManager& Manager() { return Sounds(); }

    void MuteSoundForXSeconds(Seconds seconds);
    void UnmuteSounds();

private:
    void Start() override { Sounds().StartBGMusic(); }

    RoutineList crtns;
};

/// Vibrates the handset if the player lets it.
class VibrationManager : public Singleton<VibrationManager> {
public:
    void Vibrate();
};

} // namespace quorvex
