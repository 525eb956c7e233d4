#pragma once

#include "platform/engine/Engine.h"
#include "support/FakePlatform.h"

namespace quorvex {

/// An engine on a fake device, run in simulated time: it sleeps no real time, and skips the frames that the real
/// loop would sleep through.
class Simulation {
public:
    virtual ~Simulation() = default;

    /// Starts an engine with no scenes. One that was running ends as a killed process would.
    void StartEngine();
    void StopEngine() { engine.reset(); }
    Engine& TheEngine() { return engine.value(); }

    /// Loads an interface scene made by `build` and runs its first frame.
    void LoadScene(const std::string& name, Scenes::Builder build);

    /// One frame, a frame's time after the last.
    void Frame();
    void Wait(Seconds time);
    /// Waits until `done` holds, and tells whether it did within the limit.
    bool WaitUntil(const std::function<bool()>& done, Seconds limit = 30s);

    /// Sends an event and plays the frame that takes it.
    void Send(const WindowEvent& event);
    void GoToBackground() { Send({WindowEvent::Kind::Pause}); }
    void ReturnToForeground() { Send({WindowEvent::Kind::Resume}); }

    FakePlatform device;
    /// Set before starting, these take the place of the fake ones.
    Graphics* realGraphics = nullptr;
    Http* realHttp = nullptr;

    // For onlookers. A new engine has no scenes yet, and what a handler throws reaches the test.
    Event<> engineStarted;
    Event<> framePlayed;

protected:
    // For a tool that brings more of a real device, or watches each frame.
    virtual Platform Interfaces() { return device.Interfaces(realGraphics, realHttp); }
    virtual void PlayFrame() { TheEngine().Frame(); }

private:
    void Step(Seconds time);

    std::optional<Engine> engine;
};

} // namespace quorvex
