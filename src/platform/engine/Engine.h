#pragma once

#include "platform/Platform.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Tween.h"

namespace quorvex {

/// Keeps the player's input from the game for as long as any copy of it lives.
using InputHold = std::shared_ptr<const void>;

/// The running application: its scenes, routines, tweens and single instances, and the loop that drives them.
/// There is one at a time, and nothing outlives it.
class Engine {
public:
    static constexpr Seconds fixedStep = 20ms;

    explicit Engine(const Platform& platform);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    /// Plays frames, and sleeps between them, until the game quits or the window is closed.
    void Run();
    /// Ends the game after this frame, without a pause notice.
    void Quit() { running = false; }

    // The loop's own steps, for whoever keeps the time by hand.
    /// Takes the window's events and, unless the game is in the background, plays one frame.
    void Frame();
    /// Shows the frame, if it differs from the last one shown, and tells whether it did.
    bool Draw();
    /// How long nothing will happen unless the player acts.
    Seconds IdleFor() const { return idle; }
    bool IsRunning() const { return running; }
    bool IsPaused() const { return paused; }

    /// The time that this frame stands for.
    Seconds DeltaTime() const { return deltaTime; }

    InputHold HoldInput() const { return inputHolds; }
    bool IsInputHeld() const { return inputHolds.use_count() > 1; }

    /// Safe to ask of a component that may have been destroyed.
    bool IsLive(const Component* component) const;

    const Platform platform;
    /// Fingers, the wheel and the back key, as they come from the window.
    Event<const WindowEvent&> input;
    Scenes scenes;
    RoutineScheduler routines;
    TweenPlayer tweens;

private:
    friend class Component;
    friend void ReleaseWithEngine(Action release);

    void AdvanceTime();
    void TakeWindowEvents();
    void SetPaused(bool value);
    void RunFirstFrames();
    void RunFixedSteps();
    void Step(const std::vector<Component*>& components, void (Component::*step)());
    void FindWork();

    std::vector<Component*> liveComponents;
    /// Those of them that asked for frames when last asked.
    std::vector<Component*> busyComponents;
    std::vector<Action> releases;
    InputHold inputHolds = std::make_shared<char>();

    Canvas canvas;
    std::vector<Drawing> shown;
    bool exposed = true;

    Seconds lastTick;
    Seconds time{};
    Seconds deltaTime{};
    Seconds unstepped{};
    Seconds idle{};
    bool running = true;
    bool paused = false;
};

} // namespace quorvex
