#pragma once

#include "core/SettingsManager.h"
#include "core/UILanguageSO.h"
#include "platform/engine/Text.h"
#include "ui/animation/ScreenPanels.h"
#include "ui/screens/Screen.h"

namespace quorvex {

/// The settings screen. Every one of its buttons acts and saves at once.
class NastaveniaGO : public Screen<NastaveniaGO, AnimationsNastaveniaCont> {
public:
    struct Caption {
        Text* text;
        std::string UILanguageSO::*field;
    };
    struct Widgets {
        std::vector<Caption> captions;
        Text& verzia;
        /// The pictures that all toggles share.
        std::string zapnutyGombik;
        std::string vypnutyGombik;
    };

    explicit NastaveniaGO(Widgets widgets) : widgets(std::move(widgets)) {}

    const std::string& TogglePicture(bool on) const { return on ? widgets.zapnutyGombik : widgets.vypnutyGombik; }

private:
    void OnEnable() override;
    void ReloadStrings();

    Widgets widgets;
};

/// A button that shows one setting as on or off. Each kind decides what its click does.
class SettingToggle : public Component {
protected:
    using Getter = bool (SettingsManager::*)() const;
    using Setter = void (SettingsManager::*)(bool);

    SettingToggle(Image& obrazok, Getter get, Setter set) : obrazok(obrazok), get(get), set(set) {}

    bool IsOn() const { return (SettingsManager::Instance().*get)(); }
    void Flip();

private:
    void OnEnable() override { RefreshniObrazok(); }
    void RefreshniObrazok() { obrazok.picture = NastaveniaGO::Instance().TogglePicture(IsOn()); }

    Image& obrazok;
    Getter get;
    Setter set;
};

struct HudbaGO : SettingToggle {
    explicit HudbaGO(Image& image)
        : SettingToggle(image, &SettingsManager::MusicEnabled, &SettingsManager::SetMusicEnabled) {}
    void Click();
};

struct ZvukyGO : SettingToggle {
    explicit ZvukyGO(Image& image)
        : SettingToggle(image, &SettingsManager::SoundEnabled, &SettingsManager::SetSoundEnabled) {}
    void Click();
};

struct VibracieGO : SettingToggle {
    explicit VibracieGO(Image& image)
        : SettingToggle(image, &SettingsManager::VibrationEnabled, &SettingsManager::SetVibrationEnabled) {}
    void Click();
};

struct NotifikacieGO : SettingToggle {
    explicit NotifikacieGO(Image& image)
        : SettingToggle(image, &SettingsManager::NotificationsEnabled, &SettingsManager::SetNotificationsEnabled) {}
    void Click();
};

struct InvertovanieGO : SettingToggle {
    explicit InvertovanieGO(Image& image)
        : SettingToggle(image, &SettingsManager::InvertedScrolling, &SettingsManager::SetInvertedScrolling) {}
    void Click();
};

/// Personalised adverts, which are turned off only after a question.
struct UserConsentGO : SettingToggle {
    explicit UserConsentGO(Image& image)
        : SettingToggle(image, &SettingsManager::PersonalizationEnabled, &SettingsManager::SetPersonalizationEnabled) {}
    void Click();
};

/// The flag that steps through the display languages.
class LanguagesGO : public Component {
public:
    explicit LanguagesGO(Image& vlajka) : vlajka(vlajka) {}

    void Click();

private:
    void OnEnable() override { NastavVlajkuJazyka(); }
    void NastavVlajkuJazyka();
    static void ZmenJazykNaDalsiVPoradi();

    Image& vlajka;
};

/// Deletes all progress, after a question, and ends the game.
struct DeleteProgressGO : Component {
    void Click();
};

/// Brings the tutorials back, after a question.
struct ResetTutorialsGO : Component {
    void Click();
};

} // namespace quorvex
