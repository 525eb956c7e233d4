#pragma once

#include "platform/Geometry.h"
#include "platform/Time.h"

#include <cstdint>
#include <optional>

namespace quorvex {

/// Something the player or the system did to the window.
struct WindowEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        Wheel,
        BackKey,
        /// The game went to the background.
        Pause,
        Resume,
        /// The system asks the game to end.
        Close,
        /// The screen must be drawn again although the game changed nothing.
        Exposed,
    };

    Kind kind;
    /// Of a finger or of the wheel's pointer, in logical pixels.
    Vec2 position;
    std::int64_t finger = 0;
    /// Notches of the wheel; positive away from the player.
    float wheel = 0;
};

/// How the game would like its screen to behave.
struct ScreenSettings {
    bool neverSleep = false;
    bool fullScreen = false;
    int targetFrameRate = 60;
};

/// The handset's screen as a source of input and of pace.
class Window {
public:
    virtual ~Window() = default;

    /// The next event, if there is one. The platform's services deliver their notices from inside this call.
    virtual std::optional<WindowEvent> Poll() = 0;
    /// Sleeps for `least`, then on until there is something to poll or `most` has passed in all.
    virtual void Wait(Seconds least, Seconds most) = 0;

    virtual void Apply(const ScreenSettings& settings) = 0;
    /// The shortest useful time between two frames, by the display's rate and the target frame rate.
    virtual Seconds FrameInterval() const = 0;
    /// The area of the logical screen that no cut-out hides.
    virtual Rect SafeArea() const = 0;
};

} // namespace quorvex
