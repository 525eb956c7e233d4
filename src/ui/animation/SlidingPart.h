#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"

namespace quorvex {

/// An element that waits beyond the right edge, slides to its place at x = 0 and leaves to the left.
class SlidingPart {
public:
    explicit SlidingPart(SceneObject& object) : object(&object) {}

    /// Measures the two off-screen positions and parks the element at the right one.
    void Measure();

    bool IsParked() const { return object->position == pravaStrana; }
    void Park() { object->position = pravaStrana; }
    void Centre() { object->position = {}; }

    // Both start from wherever the element stands.
    Tween& SlideIn(Seconds duration);
    Tween& SlideOut(Seconds duration);

private:
    SceneObject* object;
    Vec2 pravaStrana;
};

/// An element that is laid out beyond the top or bottom edge, and shows at the mirror image of that height.
class DroppingPart {
public:
    explicit DroppingPart(SceneObject& object) : object(&object) {}

    void Measure() { hiddenY = object->position.y; }

    bool IsShown() const { return object->position.y == -hiddenY; }

    // Both first jump to the place that they start from.
    Tween& MoveIn(Seconds duration);
    Tween& MoveOut(Seconds duration);

private:
    SceneObject* object;
    float hiddenY = 0;
};

} // namespace quorvex
