#pragma once

#include "platform/engine/Input.h"

namespace quorvex {

/// Drags the board's camera with the fingers, and lets it glide on when they lift.
class CustomTouchTranslate : public Component {
public:
    void Translate(Vec2 screenDelta);

    bool inertia = true;
    /// The fraction of its speed that a glide has left after one second.
    float decelerationRate = 0.2F;

private:
    void OnEnable() override;
    std::optional<Seconds> NextWorkIn() const override;
    void LateUpdate() override;

    void OnGesture(std::span<const TouchGestures::Touch> fingers);

    /// World units a second, along x.
    float velocity = 0;
    float prevPosition = 0;
    bool dragging = false;
};

/// A plainer drag without a glide, which picks its fingers and can also move an element of the interface.
class CustomTouchTranslateCamera : public Component {
public:
    void Translate(Vec2 screenDelta);
    void TranslateUI(Vec2 screenDelta);

    bool IgnoreStartedOverGui = true;
    bool IgnoreIsOverGui = false;
    /// 0 for any number.
    std::size_t RequiredFingerCount = 0;
    /// Only fingers that came down on it count. Unless set, it is the widget on the same object, if there is one.
    const Widget* RequiredSelectable = nullptr;

private:
    void Start() override;
    void OnEnable() override;

    void OnGesture(std::span<const TouchGestures::Touch> fingers);
};

} // namespace quorvex
