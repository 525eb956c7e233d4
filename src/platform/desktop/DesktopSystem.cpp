/*
 * Answers the game's requests to its operating system through SDL, the standard library and the
 * process's environment. Only the vibration motor carries state from one call to the next.
 */
#include "platform/desktop/DesktopSystem.h"

#include "platform/desktop/Environment.h"

#include <random>

namespace quorvex {

// The folder from the environment is taken without a check; the next two must contain the icon.
std::filesystem::path FindAssets() {
    if (const std::string chosen = EnvironmentVariable("QUORVEX_ASSETS"); !chosen.empty())
        return std::filesystem::absolute(chosen);

    std::error_code ignored;
    // For an executable in `/a/build/bin` the candidates are `/a/build/bin/assets` and
    // `/a/assets`.
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    // The second serves a build whose source tree has been moved since.
    for (const std::filesystem::path& assets : {home / "assets", home.parent_path().parent_path() / "assets"})
        if (std::filesystem::exists(assets / "art/brand/icon.svg", ignored))
            return assets;
    return QUORVEX_ASSETS;
}

std::string DesktopSystem::Version() const {
    return QUORVEX_VERSION;
}

std::uint32_t DesktopSystem::RandomSeed() const {
    return std::random_device()();
}

void DesktopSystem::Vibrate() {
    constexpr float strength = 0.75F;
    constexpr Uint32 milliseconds = 300;
    // An empty optional means not yet looked for, a null handle means none found, so the search
    // happens once.
    if (!motor)
        motor = FindMotor();
    if (*motor)
        SDL_HapticRumblePlay(motor->get(), strength, milliseconds);
}

void DesktopSystem::OpenUrl(const std::string& url) {
    // Failure is only reported on the console; the caller is not told.
    if (SDL_OpenURL(url.c_str()) != 0)
        console.WriteLine("cannot open " + url + ": " + SDL_GetError());
}

DesktopSystem::Motor DesktopSystem::FindMotor() {
    const int count = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 ? SDL_NumHaptics() : 0;
    for (int index = 0; index < count; ++index)
        if (Motor found(SDL_HapticOpen(index)); found && SDL_HapticRumbleInit(found.get()) == 0)
            return found;
    return nullptr;
}

} // namespace quorvex
