#pragma once

#include <cstdint>

namespace quorvex {

/// A colour with eight bits a channel; opaque white unless told otherwise.
struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Colour WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    /// Whether light text reads better on it than dark text. A translucent colour is judged over a light ground.
    constexpr bool IsDark() const { return (255 - (299 * r + 587 * g + 114 * b) / 1000) * a / 255 > 130; }

    friend constexpr bool operator==(Colour, Colour) = default;
};

} // namespace quorvex
