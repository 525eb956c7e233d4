#pragma once

#include "platform/Window.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Widget.h"

#include <map>
#include <span>

namespace quorvex {

/// A finger on the screen.
struct Finger {
    std::int64_t id = 0;
    Vec2 start;
    Vec2 position;
    /// Its last movement.
    Vec2 delta;
    /// It has strayed too far from where it came down to make a tap.
    bool dragging = false;
};

/// Turns the window's events into fingers and the back key. Disabled, it forgets the fingers that are down.
class InputModule : public Component {
public:
    Event<const Finger&> fingerDown;
    Event<const Finger&> fingerMoved;
    /// The finger, and whether it made a tap. Every finger that came down goes up, if need be without a tap.
    Event<const Finger&, bool> fingerUp;
    Event<Vec2, float> wheel;
    Event<> backKey;

private:
    void OnEnable() override;
    void OnDisable() override { CancelFingers(); }
    void OnApplicationPause(bool /*paused*/) override { CancelFingers(); }

    void Handle(const WindowEvent& event);
    void Move(Finger& finger, Vec2 position);
    void Lift(std::int64_t id, bool mayTap);
    void CancelFingers();

    std::map<std::int64_t, Finger> fingers;
};

/// Hands each finger of the input module on its object to the widget that it came down on.
class EventDispatcher : public Component {
public:
    /// Connects afresh to the input module.
    void UpdateModules();

private:
    void OnEnable() override { UpdateModules(); }
    void OnDisable() override;

    void Release(const Finger& finger, bool tapped);
    /// The widget that a finger holds, unless that has been hidden or destroyed since.
    Widget* HeldBy(std::int64_t finger) const;

    Subscriptions moduleEvents;
    std::map<std::int64_t, Widget*> pressed;
};

/// Tells components about the fingers on the screen, whatever they are over.
class TouchGestures : public Component, public ComponentSingleton<TouchGestures> {
public:
    struct Touch : Finger {
        bool startedOverGui = false;
        /// To be compared only: the widget may be gone.
        const Widget* startedOn = nullptr;
    };

    explicit TouchGestures(InputModule& module) : module(module) {}

    /// The fingers that are down, each with its movement since the last frame.
    std::span<const Touch> Fingers() const { return touches; }
    static Vec2 ScreenDelta(std::span<const Touch> fingers);
    static bool IsOverGui(Vec2 point);

    Event<const Touch&> fingerDown;
    Event<const Touch&> fingerUp;
    /// Raised in every frame in which fingers are down.
    Event<std::span<const Touch>> gesture;

private:
    void OnEnable() override;
    void OnDisable() override;
    std::optional<Seconds> NextWorkIn() const override;
    void Update() override;
    void LateUpdate() override;

    void Lift(std::int64_t id);

    InputModule& module;
    std::vector<Touch> touches;
};

} // namespace quorvex
