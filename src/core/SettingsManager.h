/*
 * Keeps the player's choices in memory and in the device preferences. The on/off choices each sit
 * in a `PreferenceFlag` built from a key and a default, and their accessors only forward to it.
 * The display language is handled apart: it is stored as a language name, and its setter also
 * raises an event on the hub. Sound, vibration and text code ask this singleton for the current
 * value at each use.
 */
#pragma once

#include "core/GV.h"
#include "core/PreferenceFlag.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

namespace quorvex {

/// The preference keys of the settings.
struct SettingsData {
    // Saved values are found by these exact strings, so renaming one orphans what players have
    // already stored under it.
    static constexpr auto InvertedScrollingString = "invertedScrolling";
    static constexpr auto DisplayLanguageString = "displayLanguage";
    static constexpr auto SoundEnabledString = "soundEnabled";
    static constexpr auto MusicEnabledString = "musicEnabled";
    static constexpr auto VibrationEnabledString = "vibrationEnabled";
    static constexpr auto NotificationsEnabledString = "notificationsEnabled";
    static constexpr auto PersonalizationEnabledString = "personalizationEnabled";
};

/// The player's seven settings, saved to the preferences at every change.
class SettingsManager : public Singleton<SettingsManager> {
public:
    SettingsManager();

    SystemLanguage DisplayLanguage() const { return displayLanguage; }
    /// A change is announced on the hub.
    void SetDisplayLanguage(SystemLanguage language);
    /// English for a text that names no language.
    static SystemLanguage ZiskajLanguageZoStringu(std::string_view jazyk);

    bool InvertedScrolling() const { return invertedScrolling.Get(); }
    void SetInvertedScrolling(bool value) { invertedScrolling.Set(value); }
    bool SoundEnabled() const { return soundEnabled.Get(); }
    void SetSoundEnabled(bool value) { soundEnabled.Set(value); }
    bool MusicEnabled() const { return musicEnabled.Get(); }
    void SetMusicEnabled(bool value) { musicEnabled.Set(value); }
    bool VibrationEnabled() const { return vibrationEnabled.Get(); }
    void SetVibrationEnabled(bool value) { vibrationEnabled.Set(value); }
    bool NotificationsEnabled() const { return notificationsEnabled.Get(); }
    void SetNotificationsEnabled(bool value) { notificationsEnabled.Set(value); }
    bool PersonalizationEnabled() const { return personalizationEnabled.Get(); }
    void SetPersonalizationEnabled(bool value) { personalizationEnabled.Set(value); }

private:
    // Sets the field and saves it without comparing or announcing. `SetDisplayLanguage` adds both
    // around it, while the constructor needs neither.
    void StoreLanguage(SystemLanguage language);

    PreferenceFlag invertedScrolling{SettingsData::InvertedScrollingString, GV::DefaultInvertedScrolling};
    // Holds only until the constructor body runs, which replaces it with the saved language or the
    // default.
    SystemLanguage displayLanguage = SystemLanguage::English;
    PreferenceFlag soundEnabled{SettingsData::SoundEnabledString, GV::DefaultSoundEnabled};
    PreferenceFlag musicEnabled{SettingsData::MusicEnabledString, GV::DefaultMusicEnabled};
    PreferenceFlag vibrationEnabled{SettingsData::VibrationEnabledString, GV::DefaultVibrationEnabled};
    PreferenceFlag notificationsEnabled{SettingsData::NotificationsEnabledString, GV::DefaultNotificationsEnabled};
    PreferenceFlag personalizationEnabled{SettingsData::PersonalizationEnabledString,
                                          GV::DefaultPersonalizationEnabled};
};

/// Loads the settings with the main scene.
class SettingsManagerGO : public Component, public ComponentSingleton<SettingsManagerGO> {
    // The returned reference is dropped: the call matters for having the manager constructed,
    // which reads or writes the language preference.
    void Awake() override { SettingsManager::Instance(); }
};

} // namespace quorvex
