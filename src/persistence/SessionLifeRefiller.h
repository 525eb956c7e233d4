#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/Singleton.h"

namespace quorvex {

/// Gives lost lives back one by one as their times come, and catches up on those that came due during an absence.
class SessionLifeRefiller : public Singleton<SessionLifeRefiller> {
public:
    SessionLifeRefiller();

    /// Goes on from the saved time if lives are missing. Catching up raises events at once, and their handlers may ask
    /// for the instance, so it cannot be part of making it.
    void LivesChangedInit();
    bool IsLifeRefillRunning() const { return isLifeRefillRunning; }

private:
    void LivesChanged();
    Routine RefillLife();

    bool isLifeRefillRunning = false;
    RoutineHandle refill;
    Subscription livesChanges;
};

} // namespace quorvex
