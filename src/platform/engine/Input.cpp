/*
 * Turns window events into finger events, and those into widget calls and gestures. `InputModule`
 * follows each finger by its id and decides whether it dragged or tapped. `EventDispatcher` ties a
 * finger to the widget it came down on, while `TouchGestures` gathers movements and reports them
 * with the update. Both learn of fingers only through the module's events.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Engine.h"

#include <algorithm>

namespace quorvex {

namespace {

/// How far a finger may stray, in logical pixels, and still make a tap.
constexpr float tapSlop = 36;

} // namespace

void InputModule::OnEnable() {
    Listen(Engine::Current().input, [this](const WindowEvent& event) { Handle(event); });
}

void InputModule::Handle(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    if (Engine::Current().IsInputHeld()) {
        // The fingers are forgotten as well, so one that stays down through the hold is ignored
        // until it comes down anew.
        CancelFingers();
        return;
    }

    const auto known = fingers.find(event.finger);
    if (event.kind == Kind::FingerDown) {
        // A finger reported down twice ends its first press here, without a tap.
        Lift(event.finger, false);
        fingerDown.Raise(Finger(fingers[event.finger] = {event.finger, event.position, event.position}));
    } else if (event.kind == Kind::FingerMove && known != fingers.end()) {
        Move(known->second, event.position);
    } else if (event.kind == Kind::FingerUp && known != fingers.end()) {
        // The lifting event carries a position too, and its movement can still turn a tap into a
        // drag.
        Move(known->second, event.position);
        Lift(event.finger, true);
    } else if (event.kind == Kind::Wheel) {
        wheel.Raise(event.position, event.wheel);
    } else if (event.kind == Kind::BackKey) {
        backKey.Raise();
    }
}

void InputModule::Move(Finger& finger, Vec2 position) {
    finger.delta = position - std::exchange(finger.position, position);
    // Once dragging, a finger stays so: one that strays 40 pixels and returns makes no tap.
    finger.dragging = finger.dragging || (position - finger.start).Length() > tapSlop;
    fingerMoved.Raise(Finger(finger));
}

void InputModule::Lift(std::int64_t id, bool mayTap) {
    // Taken out before the event is raised, so that handlers find it gone and a second lift of the
    // same finger does nothing.
    if (const auto lifted = fingers.extract(id))
        fingerUp.Raise(lifted.mapped(), mayTap && !lifted.mapped().dragging);
}

void InputModule::CancelFingers() {
    while (!fingers.empty())
        Lift(fingers.begin()->first, false);
}

void EventDispatcher::UpdateModules() {
    // Cleared first, so that a repeated call replaces the subscriptions instead of doubling them.
    moduleEvents.Clear();
    auto* module = Object().Get<InputModule>();
    if (!module || !IsLive())
        return;

    moduleEvents.Add(module->fingerDown, [this](const Finger& finger) {
        if (Widget* widget = Widget::At(finger.position)) {
            pressed[finger.id] = widget;
            widget->OnPress();
        }
    });
    moduleEvents.Add(module->fingerMoved, [this](const Finger& finger) {
        // Movement within the slop is not made up for: after two moves of 20 pixels in one
        // direction, the widget hears only of the second.
        if (Widget* widget = finger.dragging ? HeldBy(finger.id) : nullptr)
            widget->OnDrag(finger.delta);
    });
    moduleEvents.Add(module->fingerUp, [this](const Finger& finger, bool tapped) { Release(finger, tapped); });
    moduleEvents.Add(module->wheel, [](Vec2 position, float notches) {
        if (Widget* widget = Widget::At(position))
            widget->OnWheel(notches);
    });
}

void EventDispatcher::OnDisable() {
    moduleEvents.Clear();
    while (!pressed.empty())
        Release({.id = pressed.begin()->first}, false);
}

void EventDispatcher::Release(const Finger& finger, bool tapped) {
    Widget* widget = HeldBy(finger.id);
    // Forgotten before the widget is called, and even if the widget is no longer live.
    pressed.erase(finger.id);
    if (!widget)
        return;

    widget->OnRelease();
    // Something may have slid over the widget, or the widget away, while the finger rested.
    if (tapped && Widget::At(finger.start) == widget)
        widget->OnTap();
}

Widget* EventDispatcher::HeldBy(std::int64_t finger) const {
    const auto found = pressed.find(finger);
    // The stored pointer may outlive its widget, so it is looked up among the live components
    // before anyone follows it.
    return found != pressed.end() && Engine::Current().IsLive(found->second) ? found->second : nullptr;
}

Vec2 TouchGestures::ScreenDelta(std::span<const Touch> fingers) {
    Vec2 average;
    for (const Touch& finger : fingers)
        average = average + finger.delta / static_cast<float>(fingers.size());
    return average;
}

bool TouchGestures::IsOverGui(Vec2 point) {
    const Widget* widget = Widget::At(point);
    return widget && !dynamic_cast<const Collider*>(widget);
}

void TouchGestures::OnEnable() {
    Listen(module.fingerDown, [this](const Finger& finger) {
        // What lies under the finger is settled here, and stays with the touch wherever it moves.
        touches.push_back({finger, IsOverGui(finger.position), Widget::At(finger.position)});
        fingerDown.Raise(Touch(touches.back()));
    });
    Listen(module.fingerMoved, [this](const Finger& finger) {
        if (const auto touch = std::ranges::find(touches, finger.id, &Touch::id); touch != touches.end()) {
            touch->position = finger.position;
            // Several moves may arrive within one frame, so they add up until `LateUpdate` clears
            // them.
            touch->delta = touch->delta + finger.delta;
        }
    });
    Listen(module.fingerUp, [this](const Finger& finger, bool /*tapped*/) {
        // A finger's last movement arrives in the frame that lifts it, before the update that would report it.
        if (ScreenDelta(touches) != Vec2{}) {
            Update();
            // Clears the movements just reported, so that the regular update does not report them
            // again.
            LateUpdate();
        }
        Lift(finger.id);
    });
}

void TouchGestures::OnDisable() {
    while (!touches.empty())
        Lift(touches.front().id);
}

std::optional<Seconds> TouchGestures::NextWorkIn() const {
    // Frames are asked for only while a finger is down, which leaves the engine free to sleep
    // otherwise.
    return touches.empty() ? std::nullopt : std::optional(nextFrame);
}

void TouchGestures::Update() {
    gesture.Raise(touches);
}

void TouchGestures::LateUpdate() {
    for (Touch& touch : touches)
        touch.delta = {};
}

void TouchGestures::Lift(std::int64_t id) {
    if (const auto found = std::ranges::find(touches, id, &Touch::id); found != touches.end()) {
        // Copied and erased first, so that handlers see only the touches that remain.
        const Touch lifted = *found;
        touches.erase(found);
        fingerUp.Raise(lifted);
    }
}

} // namespace quorvex
