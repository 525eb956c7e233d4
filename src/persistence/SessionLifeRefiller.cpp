#include "persistence/SessionLifeRefiller.h"

#include "core/EventManager.h"
#include "core/GV.h"
#include "persistence/SessionManager.h"
#include "platform/Platform.h"

namespace quorvex {

namespace {

/// More than a player will ever be owed. Only an edited save has to catch up over several frames.
constexpr int mostLivesInOneFrame = 100;

std::chrono::seconds RefillStep() {
    return GV::CasNaLifeRefill() - 1s;
}

int MissingLives() {
    return Session().MaxLives() - Session().Lives();
}

/// Keeps a flag raised for as long as it lives, whether its routine finishes, fails or is stopped.
class Raised {
public:
    explicit Raised(bool& flag) : flag(flag) { flag = true; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    ~Raised() { flag = false; }

private:
    bool& flag;
};

} // namespace

SessionLifeRefiller::SessionLifeRefiller() : livesChanges(Hub().OnLivesChange.Add([this] { LivesChanged(); })) {}

void SessionLifeRefiller::LivesChangedInit() {
    if (!isLifeRefillRunning)
        refill = SessionManagerGO::Instance().StartRoutine(RefillLife());
}

void SessionLifeRefiller::LivesChanged() {
    // Full lives end the refill however they came, by an advert as well: the next life lost waits a whole step.
    if (MissingLives() <= 0) {
        RoutineScheduler::Stop(refill);
        return;
    }
    if (isLifeRefillRunning)
        return;
    if (MissingLives() == 1)
        Session().SetNextLifeRefill(UtcNow() + RefillStep());
    refill = SessionManagerGO::Instance().StartRoutine(RefillLife());
}

Routine SessionLifeRefiller::RefillLife() {
    const Raised running(isLifeRefillRunning);
    for (int given = 1; MissingLives() > 0; ++given) {
        while (UtcNow() < Session().NextLifeRefill())
            co_await GV::Wait1S;
        Session().AddLives(1);
        Session().SetNextLifeRefill(Session().NextLifeRefill() + RefillStep());
        if (given % mostLivesInOneFrame == 0)
            co_await nextFrame;
    }
}

} // namespace quorvex
