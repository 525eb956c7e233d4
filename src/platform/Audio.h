#pragma once

#include <string_view>

namespace quorvex {

/// Event-based sound: the game names what happened, and `assets/audio/events.json` decides what is heard.
class Audio {
public:
    virtual ~Audio() = default;

    /// Both answer a result code that is never negative: 0 for an unknown name, more for success.
    virtual int PostEvent(std::string_view name) = 0;
    virtual int SetSwitch(std::string_view group, std::string_view value) = 0;

    /// While the listener is disabled everything plays on unheard.
    virtual void SetListenerEnabled(bool enabled) = 0;
};

} // namespace quorvex
