#pragma once

#include "platform/desktop/Sdl.h"

#include <chrono>

namespace quorvex {

/// Of the game's window, and of the bare one beside it.
inline constexpr PixelSize measuredWindow{540, 1080};

/// What the frame probe tells of each frame that a program has shown.
struct ShownFrame {
    /// The file descriptor that it is written to.
    static constexpr int channel = 100;

    std::chrono::steady_clock::time_point time;
};

} // namespace quorvex
