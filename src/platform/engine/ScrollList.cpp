/*
 * Scrolls by moving the content's `position.y` between 0, its top, and the height by which it
 * exceeds the window. Drags and the wheel move it at once, while `LateUpdate` measures the
 * finger's speed and, after release, lets the list glide on with it.
 */
#include "platform/engine/ScrollList.h"

#include "platform/engine/Engine.h"

#include <algorithm>

namespace quorvex {

namespace {

constexpr float wheelStep = 190;
constexpr float speedLeftAfterASecond = 0.08F;
constexpr float slowestGlide = 30;
/// How quickly, per second, the glide's speed follows the finger's.
constexpr float responsiveness = 15;

} // namespace

void ScrollList::OnPress() {
    held = true;
    speed = 0;
}

void ScrollList::OnDrag(Vec2 delta) {
    draggedThisFrame += delta.y;
    ScrollBy(delta.y);
}

void ScrollList::OnWheel(float notches) {
    speed = 0;
    ScrollBy(-notches * wheelStep);
}

void ScrollList::OnDisable() {
    held = false;
    speed = 0;
}

std::optional<Seconds> ScrollList::NextWorkIn() const {
    return held || speed != 0 ? std::optional(nextFrame) : std::nullopt;
}

void ScrollList::LateUpdate() {
    const auto deltaTime = static_cast<float>(Engine::Current().DeltaTime().count());
    if (deltaTime <= 0)
        return;

    // Taken even when nothing is held, so that leftover movement does not count towards the next
    // press.
    const float dragged = std::exchange(draggedThisFrame, 0.0F);
    if (held) {
        // At 60 frames a second the weight is 0.25: a drag of 10 in one frame means 600 a second
        // and lifts the speed from 0 to 150. A finger at rest brings it down again. The cap of 1
        // prevents overshoot in long frames.
        speed = std::lerp(speed, dragged / deltaTime, std::min(deltaTime * responsiveness, 1.0F));
        return;
    }
    const float before = content.position.y;
    // The power makes the slowdown independent of the frame rate.
    speed *= std::pow(speedLeftAfterASecond, deltaTime);
    ScrollBy(speed * deltaTime);
    // An unmoved position means that the list has reached its end.
    if (std::abs(speed) < slowestGlide || content.position.y == before)
        speed = 0;
}

void ScrollList::ScrollBy(float distance) {
    const float range = std::max(content.LocalRect().size.y - Object().LocalRect().size.y, 0.0F);
    content.position.y = std::clamp(content.position.y + distance, 0.0F, range);
    // 1 is the top of the thumb's parent and 0 the bottom; moving the pivot along keeps the thumb
    // inside at both ends.
    if (thumb && range > 0)
        thumb->anchorMin.y = thumb->anchorMax.y = thumb->pivot.y = 1 - content.position.y / range;
}

} // namespace quorvex
