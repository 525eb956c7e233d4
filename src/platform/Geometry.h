#pragma once

#include <cmath>

namespace quorvex {

/// A point, offset or size in the plane; y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;

    float Length() const { return std::hypot(x, y); }
};

/// Exactly `from` at 0 and exactly `to` at 1.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// An upright rectangle, given by its lower-left corner and its size.
struct Rect {
    Vec2 min;
    Vec2 size;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, size}; }

    constexpr Vec2 Max() const { return min + size; }
    constexpr Vec2 Centre() const { return min + size / 2; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= Max().x && p.y <= Max().y; }
    constexpr bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.Max()); }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y && other.min.y < Max().y;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace quorvex
