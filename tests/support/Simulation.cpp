/*
 * Drives the engine by moving the fake clock forward and then playing one frame. Frame, Wait,
 * WaitUntil and Send all end in Step, the one place where time passes and onlookers are told.
 */
#include "support/Simulation.h"

#include <algorithm>

namespace quorvex {

void Simulation::StartEngine() {
    // The old engine goes first, so that nothing it does on its way out can leave events or
    // notices for the new one.
    engine.reset();
    device.preferences.Restart();
    device.window.events.clear();
    device.window.notices.clear();
    device.adverts.showing = false;
    engine.emplace(Interfaces());
    engineStarted.Raise();
}

void Simulation::LoadScene(const std::string& name, Scenes::Builder build) {
    TheEngine().scenes.Register(name, Space::Interface, std::move(build));
    TheEngine().scenes.Load(name);
    Frame();
}

void Simulation::Frame() {
    Step(device.window.FrameInterval());
}

void Simulation::Wait(Seconds time) {
    WaitUntil([] { return false; }, time);
}

bool Simulation::WaitUntil(const std::function<bool()>& done, Seconds limit) {
    const Seconds frame = device.window.FrameInterval();
    const Seconds end = device.clock.elapsed + limit;
    // The test may have given the game work since the last frame, so the first step never sleeps.
    for (Seconds step = frame; !done(); step = device.window.notices.empty() ? TheEngine().IdleFor() : frame) {
        const Seconds left = end - device.clock.elapsed;
        if (left < 1ms)
            return false;
        // At least a frame, at most what is left: an idle time of 5 s with 2 s to go steps 2 s,
        // and `done` is still asked once more after it.
        Step(std::min(std::max(step, frame), left));
    }
    return true;
}

void Simulation::Send(const WindowEvent& event) {
    device.window.events.push_back(event);
    Frame();
}

void Simulation::Step(Seconds time) {
    // Time passes even when the engine has stopped, so a wait still reaches its limit.
    device.clock.elapsed += time;
    if (!TheEngine().IsRunning())
        return;
    PlayFrame();
    framePlayed.Raise();
}

} // namespace quorvex
