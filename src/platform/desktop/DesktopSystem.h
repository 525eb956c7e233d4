#pragma once

#include "platform/Console.h"
#include "platform/System.h"
#include "platform/desktop/Locale.h"
#include "platform/desktop/Sdl.h"

#include <optional>

namespace quorvex {

/// The folder that `QUORVEX_ASSETS` names, or else `assets` beside the executable or in the source tree.
std::filesystem::path FindAssets();

/// A Linux desktop as the game's operating system.
class DesktopSystem : public System {
public:
    DesktopSystem(std::filesystem::path assets, std::filesystem::path data, Locale locale, Console& console)
        : assets(std::move(assets)), data(std::move(data)), locale(locale), console(console) {}

    std::string ProductName() const override { return "Quorvex"; }
    std::string Version() const override;

    SystemLanguage Language() const override { return locale.language; }
    char DecimalSeparator() const override { return locale.decimalSeparator; }
    std::uint32_t RandomSeed() const override;

    std::filesystem::path AssetsPath() const override { return assets; }
    std::filesystem::path PersistentDataPath() const override { return data; }
    std::unique_ptr<AndroidContext> OpenAndroidContext() override { return nullptr; }

    void Vibrate() override;
    void OpenUrl(const std::string& url) override;

private:
    using Motor = Handle<SDL_Haptic, SDL_HapticClose>;

    static Motor FindMotor();

    std::filesystem::path assets;
    std::filesystem::path data;
    Locale locale;
    Console& console;
    /// Looked for at the first vibration; null when there is none.
    std::optional<Motor> motor;
};

} // namespace quorvex
