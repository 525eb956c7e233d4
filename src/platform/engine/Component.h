#pragma once

#include "platform/Event.h"
#include "platform/engine/Routine.h"

#include <optional>

namespace quorvex {

class Canvas;
class SceneObject;

/// One piece of behaviour on a scene object. Its constructor only takes what the scene hands it: the rest of the game
/// may be reached from `Awake` on.
class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }

    /// A component is live while it is enabled and its object is active in a loaded scene.
    bool IsLive() const { return live; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Runs the routine up to its first wait. It stops when this component ceases to be live, and does not start on
    /// one that is not.
    RoutineHandle StartRoutine(Routine routine);

protected:
    Component() = default;

    // The life cycle, in order: once when the scene has been built, whenever the component comes alive, once in its
    // first live frame, and whenever it ceases to be live.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}

    /// How long the engine may sleep before this component needs a frame. Only one that answers gets the steps below.
    virtual std::optional<Seconds> NextWorkIn() const { return std::nullopt; }
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void Draw(Canvas& /*canvas*/) const {}

    /// Subscribes until the component ceases to be live.
    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        subscriptions.Add(event, std::move(handler));
    }

    /// Runs the action after a wait, as a routine.
    RoutineHandle After(Seconds wait, Action action);

private:
    friend class Canvas;
    friend class Engine;
    friend class Scenes;
    friend class SceneObject;

    /// Comes alive or ceases to, if the state of the component or of its object calls for it.
    void Refresh();

    SceneObject* object = nullptr;
    Subscriptions subscriptions;
    bool enabled = true;
    bool live = false;
    bool started = false;
};

} // namespace quorvex
