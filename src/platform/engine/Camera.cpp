#include "platform/engine/Camera.h"

#include "platform/Platform.h"

namespace quorvex {

float Camera::PixelsPerUnit() const {
    return Device().graphics.ScreenSize().y / (2 * orthographicSize);
}

Transform Camera::WorldToScreen() const {
    // Moving by whole real pixels keeps the sprites from shimmering against each other.
    const Graphics& graphics = Device().graphics;
    const Vec2 shift = Object().position * PixelsPerUnit() * graphics.PixelDensity();
    const Vec2 snapped = Vec2{std::round(shift.x), std::round(shift.y)} / graphics.PixelDensity();
    return {.origin = graphics.ScreenSize() / 2 - snapped, .scale = PixelsPerUnit()};
}

} // namespace quorvex
