/*
 * Counts the time left down in fixed steps unless stopped, and updates the text and its colour
 * with each change.
 */
#include "gameplay/screens/TimeCounter.h"

#include "core/Extensions.h"
#include "core/GV.h"
#include "platform/engine/Engine.h"

namespace quorvex {

void TimeCounter::SetLeft(Seconds time) {
    time_counter = time;
    time_text.text = Extensions::FormatMinutes(time);
    time_text.colour = time <= GV::TimeCounterMinimumRedFlashing ? GV::CervenaFarba : GV::ZakladnaFarba;
}

std::optional<Seconds> TimeCounter::NextWorkIn() const {
    return stop_counter ? std::nullopt : std::optional(Engine::fixedStep);
}

void TimeCounter::FixedUpdate() {
    if (stop_counter)
        return;
    SetLeft(time_counter - Engine::fixedStep);
    if (time_counter < 0s) {
        // Stops first, so that onTimeout may set and start the clock again without being undone.
        StopCounter();
        RunIfSet(onTimeout);
    }
}

} // namespace quorvex
