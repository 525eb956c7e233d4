#pragma once

#include "platform/Geometry.h"

#include <numbers>

namespace quorvex {

/// Carries points from one space into another: scales, turns counter-clockwise by degrees, then moves.
struct Transform {
    Vec2 origin;
    float scale = 1;
    float angle = 0;

    Vec2 Apply(Vec2 point) const {
        if (angle != 0) {
            const float radians = angle * std::numbers::pi_v<float> / 180;
            const float cos = std::cos(radians);
            const float sin = std::sin(radians);
            point = {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
        }
        return origin + point * scale;
    }

    /// Where a rectangle ends up, leaving out its turn.
    Rect Apply(const Rect& rect) const { return Rect::Around(Apply(rect.Centre()), rect.size * scale); }

    /// `inner` first, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.Apply(inner.origin), outer.scale * inner.scale, outer.angle + inner.angle};
    }
};

} // namespace quorvex
