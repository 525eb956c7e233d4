#pragma once

#include "platform/engine/Text.h"

namespace quorvex {

/// A game's clock. It counts down in fixed steps, turns red for the last seconds, and reports once when it runs out.
class TimeCounter : public Component {
public:
    explicit TimeCounter(Text& time_text) : time_text(time_text) {}

    Seconds Left() const { return time_counter; }
    void SetLeft(Seconds time);

    void StopCounter() { stop_counter = true; }
    void ContinueCounter() { stop_counter = false; }

    Action onTimeout;

private:
    std::optional<Seconds> NextWorkIn() const override;
    void FixedUpdate() override;

    Text& time_text;
    Seconds time_counter{};
    bool stop_counter = true;
};

} // namespace quorvex
