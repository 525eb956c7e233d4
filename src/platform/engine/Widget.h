#pragma once

#include "platform/engine/SceneObject.h"

namespace quorvex {

/// Takes the touches on its object's rectangle. By itself it only keeps them from whatever lies behind.
class Widget : public Component {
public:
    /// The topmost live widget at a point of the screen, or null.
    static Widget* At(Vec2 point);

    // What one finger does: a press, then drags, then a release, and a tap if it never strayed.
    virtual void OnPress() {}
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnRelease() {}
    virtual void OnTap() {}

    virtual void OnWheel(float /*notches*/) {}
};

/// A widget of a world scene that reports taps. Any interface widget over it takes them first.
class Collider : public Widget {
public:
    explicit Collider(Action onTap) : onTap(std::move(onTap)) {}

    void OnTap() override { onTap(); }

private:
    Action onTap;
};

/// A widget that dips under the finger and runs an action when tapped.
class Button : public Widget {
public:
    void OnPress() override;
    void OnDrag(Vec2 /*delta*/) override { OnRelease(); }
    void OnRelease() override { Object().scale = 1; }
    void OnTap() override;

    Action onClick;
    /// A button that is not interactable still swallows the tap.
    bool interactable = true;

private:
    void OnDisable() override { OnRelease(); }
};

} // namespace quorvex
