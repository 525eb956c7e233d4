/*
 * Keeps a component's live state in step with its enabled flag and its object's activity; routines
 * and subscriptions end with that state.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Guarded.h"

namespace quorvex {

namespace {

Routine Delayed(Seconds wait, Action action) {
    co_await wait;
    RunIfSet(action);
}

} // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return live ? Engine::Current().routines.Start(*this, std::move(routine)) : RoutineHandle();
}

RoutineHandle Component::After(Seconds wait, Action action) {
    return StartRoutine(Delayed(wait, std::move(action)));
}

void Component::Refresh() {
    if (live == (enabled && object->IsActiveInScene()))
        return;

    Engine& engine = Engine::Current();
    // Flipped before the callbacks, so that a nested call sees the new state.
    live = !live;
    if (live) {
        engine.liveComponents.push_back(this);
        Guarded([this] { OnEnable(); });
    } else {
        std::erase(engine.liveComponents, this);
        // `live` is false by now, so `OnDisable` cannot start a routine that would outlast this.
        engine.routines.StopAllOf(*this);
        subscriptions.Clear();
        Guarded([this] { OnDisable(); });
    }
}

} // namespace quorvex
