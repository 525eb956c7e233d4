/*
 * Drives the game frame by frame and sleeps while nothing needs doing. A frame advances the time,
 * takes the window's events, builds scenes, and then runs first frames, fixed steps, updates,
 * routines, tweens and late updates. `FindWork` closes it by setting `idle`, from which `Run`
 * derives the next wait and `AdvanceTime` the most that the next frame may count. Free functions
 * reach the engine through `current`, which is set only while one exists.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/Guarded.h"
#include "platform/engine/Singleton.h"

#include <algorithm>

namespace quorvex {

namespace {

constexpr Seconds longestSleep = 1h;
/// A frame that comes later than this has been stalled, and the game's time skips the rest.
constexpr Seconds longestDelay = 250ms;

Engine* current = nullptr;

} // namespace

const Platform& Device() {
    return Engine::Current().platform;
}

void ReleaseWithEngine(Action release) {
    Engine::Current().releases.push_back(std::move(release));
}

void LogUnhandled(const std::exception& error) {
    Log(std::string("unhandled exception: ") + error.what());
}

Engine::Engine(const Platform& platform) : platform(platform), lastTick(platform.clock.Elapsed()) {
    if (current)
        throw std::logic_error("an engine is running already");
    current = this;
}

Engine::~Engine() {
    // Whatever refers to something goes before it.
    routines = {};
    tweens = {};
    liveComponents.clear();
    scenes.loaded.clear();
    while (!releases.empty()) {
        // Taken off the list before it runs, the latest first, so that a release may register
        // another and the loop still gets to it.
        const Action release = std::move(releases.back());
        releases.pop_back();
        release();
    }
    // Cleared last, because what is torn down above may still ask for the current engine.
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current)
        throw std::logic_error("no engine is running");
    return *current;
}

void Engine::Run() {
    while (running) {
        Frame();
        if (!running)
            break;
        // A scene that is loading has nothing new to show, so its frames are not drawn and do not wait.
        if (scenes.HasWork() && !paused)
            continue;
        Draw();

        const Seconds spent = platform.clock.Elapsed() - lastTick;
        // Both bounds count from the start of the frame. With an interval of 16 ms, 4 ms spent and
        // `idle` at 1 s, they are 12 ms and 996 ms.
        const Seconds least = std::max(platform.window.FrameInterval() - spent, Seconds{});
        platform.window.Wait(least, std::max(idle - spent, least));
    }
}

void Engine::Frame() {
    AdvanceTime();
    TakeWindowEvents();
    if (paused || !running) {
        idle = longestSleep;
        return;
    }

    scenes.BuildPending();
    RunFirstFrames();
    scenes.ReportDone();
    RunFixedSteps();
    // Components that had their first frame above can join the list here and be updated in this
    // same frame.
    FindWork();
    Step(busyComponents, &Component::Update);
    routines.ResumeDue();
    tweens.Advance();
    Step(busyComponents, &Component::LateUpdate);
    scenes.RemoveDestroyed();
    // Collected again after the removals, because the next frame's fixed steps walk this list
    // before it is rebuilt.
    FindWork();
}

bool Engine::Draw() {
    if (paused)
        return false;

    const std::vector<Drawing>& drawings = canvas.Compose(scenes);
    // The exchange stands first so that the flag is reset whatever the comparison would say.
    if (!std::exchange(exposed, false) && drawings == shown)
        return false;
    shown = drawings;
    platform.graphics.Present(shown);
    return true;
}

bool Engine::IsLive(const Component* component) const {
    return std::ranges::find(liveComponents, component) != liveComponents.end();
}

void Engine::AdvanceTime() {
    const Seconds tick = platform.clock.Elapsed();
    const Seconds passed = tick - std::exchange(lastTick, tick);
    // `paused` still tells the state before this frame's events, so the frame that resumes counts
    // no time. Otherwise, a planned sleep of 100 ms that took 500 ms counts as 350 ms.
    deltaTime = paused ? 0s : std::min(passed, idle + longestDelay);
    time += deltaTime;
    routines.BeginFrame(time);
    tweens.BeginFrame(time);
}

void Engine::TakeWindowEvents() {
    using Kind = WindowEvent::Kind;
    while (running) {
        // The platform's services call into the game from inside the poll.
        std::optional<WindowEvent> event;
        Guarded([&] { event = platform.window.Poll(); });
        if (!event)
            return;

        switch (event->kind) {
        case Kind::Pause:
        case Kind::Resume:
            SetPaused(event->kind == Kind::Pause);
            break;
        case Kind::Close:
            // Gives the components their pause notice, which `Quit` alone would not.
            SetPaused(true);
            Quit();
            break;
        case Kind::Exposed:
            exposed = true;
            break;
        default:
            if (!paused)
                Guarded([&] { input.Raise(*event); });
        }
    }
}

void Engine::SetPaused(bool value) {
    if (std::exchange(paused, value) == value)
        return;

    exposed = true;
    // Walks a copy, since a callback may wake or disable components and so change the list; those
    // that ceased to be live meanwhile are passed over.
    for (Component* component : std::vector(liveComponents))
        if (component->live)
            Guarded([&] { component->OnApplicationPause(value); });
}

void Engine::RunFirstFrames() {
    // One first frame may hide or show other components, so each is looked for afresh.
    while (true) {
        const auto next = std::ranges::find(liveComponents, false, &Component::started);
        if (next == liveComponents.end())
            return;
        Component& component = **next;
        // Set before the call: if `Start` throws, the search would otherwise find the same
        // component for ever.
        component.started = true;
        Guarded([&component] { component.Start(); });
    }
}

void Engine::RunFixedSteps() {
    // The time slept belongs to the components that were busy through it, not to one that a tap has just woken.
    unstepped += deltaTime;
    // 50 ms makes two steps and leaves 10 ms for later. The microsecond of slack lets 39.9995 ms
    // count as two steps as well, with a remainder just below zero.
    const auto steps = static_cast<int>((unstepped + 1us) / fixedStep);
    unstepped -= steps * fixedStep;
    for (int i = 0; i < steps && !busyComponents.empty(); ++i)
        Step(busyComponents, &Component::FixedUpdate);
}

void Engine::Step(const std::vector<Component*>& components, void (Component::*step)()) {
    // `live` is asked at each turn, because an earlier component's step may have disabled a later
    // one.
    for (Component* component : components)
        if (component->live)
            Guarded([&] { (component->*step)(); });
}

void Engine::FindWork() {
    idle = scenes.HasWork() ? 0s : std::min({longestSleep, routines.IdleFor(), tweens.IdleFor()});
    busyComponents.clear();
    for (Component* component : liveComponents) {
        if (!component->started) {
            idle = 0s;
        } else if (const std::optional<Seconds> next = component->NextWorkIn()) {
            busyComponents.push_back(component);
            idle = std::min(idle, *next);
        }
    }
    // A component that is overdue may answer with a negative time, which counts as none.
    idle = std::max(idle, Seconds{});
}

} // namespace quorvex
