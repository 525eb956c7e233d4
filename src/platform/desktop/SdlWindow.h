#pragma once

#include "platform/Window.h"
#include "platform/desktop/Agenda.h"
#include "platform/desktop/SdlGraphics.h"

#include <deque>

namespace quorvex {

/// SDL's events as those of a handset: touch and the left mouse button are fingers, Escape is the back key, and a
/// minimised window is in the background.
class SdlWindow : public Window {
public:
    SdlWindow(SDL_Window& window, const SdlGraphics& graphics, Agenda& agenda)
        : window(window), graphics(graphics), agenda(agenda) {}

    /// Ends a wait. Any thread may call this.
    static void Wake();

    std::optional<WindowEvent> Poll() override;
    void Wait(Seconds least, Seconds most) override;

    void Apply(const ScreenSettings& settings) override;
    Seconds FrameInterval() const override;
    Rect SafeArea() const override { return {{}, graphics.ScreenSize()}; }

    /// Hands the game an event that does not come from SDL.
    void Send(WindowEvent::Kind kind) { sent.push_back({kind}); }
    void BringToFront();

    /// Sees each event first, and keeps it from the game by answering true.
    std::function<bool(const WindowEvent&)> intercept = [](const WindowEvent&) { return false; };

private:
    std::optional<WindowEvent> Next();
    std::optional<WindowEvent> Translate(const SDL_Event& event);
    std::optional<WindowEvent> Translate(const SDL_WindowEvent& event);
    std::optional<WindowEvent> MoveToBackground(bool value);
    void KeepAwake() const;
    WindowEvent Mouse(WindowEvent::Kind kind, int x, int y) const;
    std::optional<WindowEvent> Touch(WindowEvent::Kind kind, const SDL_TouchFingerEvent& touch) const;

    SDL_Window& window;
    const SdlGraphics& graphics;
    Agenda& agenda;

    std::deque<WindowEvent> sent;
    int targetFrameRate = ScreenSettings().targetFrameRate;
    bool neverSleep = false;
    bool inBackground = false;
};

} // namespace quorvex
