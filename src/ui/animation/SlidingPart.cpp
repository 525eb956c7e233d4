/*
 * Works out where an element hides and returns each tween to the caller, who can still add a delay
 * or callbacks.
 */
#include "ui/animation/SlidingPart.h"

#include "platform/Platform.h"
#include "platform/engine/Tweens.h"

namespace quorvex {

void SlidingPart::Measure() {
    constexpr float clearance = 50;
    const auto corners = object->WorldCorners();
    const float width = std::abs(corners[2].x - corners[0].x);
    // On a screen 1000 wide, an element 200 wide goes to 1000 + 50 + 100 = 1150, leaving its near
    // edge 50 outside if its position is its middle.
    object->SetWorldPosition({Device().graphics.ScreenSize().x + clearance + width / 2, object->WorldPosition().y});
    // The slides move the local position, so that is read back after the world position is set.
    pravaStrana = object->position;
}

Tween& SlidingPart::SlideIn(Seconds duration) {
    return tweens::MoveX(*object, 0, duration);
}

Tween& SlidingPart::SlideOut(Seconds duration) {
    return tweens::MoveX(*object, -pravaStrana.x, duration);
}

Tween& DroppingPart::MoveIn(Seconds duration) {
    object->position.y = hiddenY;
    return tweens::MoveY(*object, -hiddenY, duration);
}

Tween& DroppingPart::MoveOut(Seconds duration) {
    object->position.y = -hiddenY;
    return tweens::MoveY(*object, hiddenY, duration);
}

} // namespace quorvex
