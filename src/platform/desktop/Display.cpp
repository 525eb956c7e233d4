#include "platform/desktop/Display.h"

#include "platform/Errors.h"
#include "platform/desktop/Artwork.h"
#include "platform/desktop/Environment.h"
#include "platform/desktop/Terminal.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace quorvex {

namespace {

constexpr const char* title = "Quorvex";
constexpr PixelSize iconSize{64, 64};
constexpr PixelSize smallestWindow{120, 120};
constexpr unsigned messageBoxSeconds = 15;

/// Twice as high as wide, with room left for the title bar.
PixelSize WindowThatFits() {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int width = std::clamp(usable.h * 9 / 20, smallestWindow.width, 1080);
    return {width, 2 * width};
}

} // namespace

Display::Display() {
    SDL_SetHint(SDL_HINT_APP_NAME, title);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const bool connected = SDL_Init(SDL_INIT_VIDEO) == 0;
    // SDL's last resort is a driver that shows nothing, which is of use only to someone who asked for it.
    if (!connected || (!IsReal() && EnvironmentVariable("SDL_VIDEODRIVER").empty())) {
        const std::string reason = connected ? "neither X11 nor Wayland answers" : SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("there is no display to play on: " + reason);
    }
    // Nothing is typed in the game, and an input method must not pop up a keyboard or take the back key.
    SDL_StopTextInput();
}

bool Display::IsReal() const {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "dummy" && driver != "offscreen" && driver != "evdev";
}

Handle<SDL_Window, SDL_DestroyWindow> Display::OpenWindow(const Options& options,
                                                          const std::filesystem::path& icon) const {
    // The logical screen takes its shape from the window at once, so full screen cannot wait for the game to ask.
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(0, &bounds);
    const bool fullScreen = options.fullScreen || (!options.window && bounds.h > bounds.w);
    const PixelSize size = fullScreen ? PixelSize{bounds.w, bounds.h} : options.window.value_or(WindowThatFits());
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);

    Handle<SDL_Window, SDL_DestroyWindow> window(
        Made(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags),
             "a window"));
    SDL_SetWindowIcon(window.get(), Artwork(icon).Rasterise(iconSize).get());
    return window;
}

void ReportFatalError(const std::string& message) {
    Terminal().WriteLine("quorvex: " + message);

    for (const int signal : {SIGINT, SIGTERM, SIGALRM})
        std::signal(signal, [](int) { _exit(EXIT_FAILURE); });
    alarm(messageBoxSeconds);
    // SDL shows the box from a child process, which must not be left behind.
    pthread_atfork(nullptr, nullptr, [] { prctl(PR_SET_PDEATHSIG, SIGKILL); });

    Attempt([&] {
        if (const Display display; display.IsReal())
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message.c_str(), nullptr);
    });
}

} // namespace quorvex
