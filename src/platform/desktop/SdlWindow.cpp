/*
 * Gives the game one event at a time, from those handed over by Send and from SDL's queue. Poll
 * runs what is due on the agenda, takes sent events before SDL's, and passes on only what
 * `intercept` lets through. Wait sleeps until there is something to poll, the agenda is due or the
 * time is up. The background state, kept from window events, yields Pause and Resume and, together
 * with the settings, decides whether the screen saver may start.
 */
#include "platform/desktop/SdlWindow.h"

#include <algorithm>
#include <thread>

namespace quorvex {

namespace {

using Kind = WindowEvent::Kind;

/// No touch screen numbers a finger so.
constexpr std::int64_t mouseFinger = -1;

/// With any other driver SDL waits by looking a thousand times a second.
bool CanBlockForEvents() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "x11" || driver == "wayland";
}

/// Whether an event is there, which stays in SDL's queue.
bool AwaitEvent(Seconds time) {
    // Rounded up, since a rest of 0.4 ms cut down to 0 would return at once and keep the caller's
    // loop spinning.
    if (CanBlockForEvents())
        return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(time / 1ms))) != 0;

    // Sleeping in slices of 25 ms bounds how late an event is noticed. A false answer may thus
    // come before the time is up, and Wait asks again.
    std::this_thread::sleep_for(std::min<Seconds>(time, 25ms));
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_QUIT, SDL_LASTEVENT);
}

} // namespace

void SdlWindow::Wake() {
    // Translate has no case for this type, so the event ends a wait without ever reaching the
    // game.
    SDL_Event nothing{.type = SDL_USEREVENT};
    SDL_PushEvent(&nothing);
}

std::optional<WindowEvent> SdlWindow::Poll() {
    std::optional<WindowEvent> event = Next();
    // An intercepted event must not end the poll, because an empty answer means that nothing is
    // left.
    while (event && intercept(*event))
        event = Next();
    return event;
}

// The first `least` is slept through whatever happens, and counts towards `most`. With 5 ms and
// 100 ms, and an agenda entry due 30 ms after that sleep, the wait ends after about 35 ms.
void SdlWindow::Wait(Seconds least, Seconds most) {
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(least);
    while (sent.empty()) {
        const Seconds spent = std::chrono::steady_clock::now() - start;
        const Seconds left = std::min(most - spent, agenda.NextIn().value_or(most));
        if (left <= 0s || AwaitEvent(left))
            return;
    }
}

void SdlWindow::Apply(const ScreenSettings& settings) {
    // Whether the screen is full was settled when the window opened.
    targetFrameRate = settings.targetFrameRate;
    neverSleep = settings.neverSleep;
    // Makes the new setting count at once, not only at the next change to or from the background.
    KeepAwake();
}

// The display's rate is the upper limit: on 60 Hz a target of 120 gives 1/60 s and one of 30 gives
// 1/30 s. A target of 0 means the display's own rate, and an unknown rate counts as 60.
Seconds SdlWindow::FrameInterval() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(&window), &mode);
    const int displayRate = mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    return 1.0s / (targetFrameRate > 0 ? std::min(targetFrameRate, displayRate) : displayRate);
}

void SdlWindow::BringToFront() {
    SDL_RestoreWindow(&window);
    SDL_RaiseWindow(&window);
}

std::optional<WindowEvent> SdlWindow::Next() {
    // Runs first, so that an event sent by a due task is returned by this same call.
    agenda.RunDue();
    if (!sent.empty()) {
        const WindowEvent event = sent.front();
        sent.pop_front();
        return event;
    }

    // SDL events that mean nothing to the game are passed over here; otherwise they would look
    // like an empty queue.
    for (SDL_Event raw; SDL_PollEvent(&raw);)
        if (const std::optional<WindowEvent> event = Translate(raw))
            return event;
    return std::nullopt;
}

std::optional<WindowEvent> SdlWindow::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
        return Touch(Kind::FingerDown, event.tfinger);
    case SDL_FINGERMOTION:
        return Touch(Kind::FingerMove, event.tfinger);
    case SDL_FINGERUP:
        return Touch(Kind::FingerUp, event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            return Mouse(event.button.state == SDL_PRESSED ? Kind::FingerDown : Kind::FingerUp, event.button.x,
                         event.button.y);
        break;
    case SDL_MOUSEMOTION:
        // A mouse that moves without its left button held is no finger on the screen.
        if (event.motion.state & SDL_BUTTON_LMASK)
            return Mouse(Kind::FingerMove, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEWHEEL: {
        WindowEvent wheel = Mouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
        wheel.wheel = event.wheel.preciseY;
        return wheel;
    }
    case SDL_KEYDOWN:
        // Holding the key down sends repeats, of which none may count as another step back.
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            return WindowEvent{Kind::BackKey};
        break;
    case SDL_WINDOWEVENT:
        return Translate(event.window);
    case SDL_QUIT:
        return WindowEvent{Kind::Close};
    default:
        break;
    }
    return std::nullopt;
}

std::optional<WindowEvent> SdlWindow::Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // These come in bursts and in any order, so it is the window's state that counts.
        return MoveToBackground(SDL_GetWindowFlags(&window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return WindowEvent{Kind::Exposed};
    default:
        return std::nullopt;
    }
}

std::optional<WindowEvent> SdlWindow::MoveToBackground(bool value) {
    // Only a change is reported, so a burst of minimised and hidden events gives a single Pause.
    if (std::exchange(inBackground, value) == value)
        return std::nullopt;
    // Needs the new `inBackground`: in the background the screen may sleep whatever the settings
    // say.
    KeepAwake();
    return WindowEvent{value ? Kind::Pause : Kind::Resume};
}

void SdlWindow::KeepAwake() const {
    if (neverSleep && !inBackground)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

// Mouse positions are in window units, which can differ from real pixels, so they go through
// fractions of the window's size. The half aims at the pixel's middle: in a width of 100, pixel 0
// becomes 0.005 and pixel 99 becomes 0.995.
WindowEvent SdlWindow::Mouse(Kind kind, int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(&window, &width, &height);
    const auto fraction = [](int pixel, int of) { return (static_cast<float>(pixel) + 0.5F) / static_cast<float>(of); };
    return {kind, graphics.PointAt({fraction(x, width), fraction(y, height)}), mouseFinger};
}

// SDL numbers the indirect devices above the direct one and an invalid one below it, so fingers of
// an unknown device still count. Their positions already are fractions.
std::optional<WindowEvent> SdlWindow::Touch(Kind kind, const SDL_TouchFingerEvent& touch) const {
    // A touch pad moves the mouse; its fingers are not on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return std::nullopt;
    return WindowEvent{kind, graphics.PointAt({touch.x, touch.y}), touch.fingerId};
}

} // namespace quorvex
