/*
 * Keeps the money bar in step with the session and counts down to the next life. The three
 * counters share one implementation and differ only in the getter, events and animations they pass
 * to it. One event redraws the number, the other floats an icon, so the number stays right even
 * when an animation is skipped.
 */
#include "ui/screens/HudCounters.h"

#include "core/EventManager.h"
#include "core/Extensions.h"
#include "persistence/SessionManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tweens.h"

namespace quorvex {

namespace {

using Bar = AnimationsPeneteStatsCont;

// Negative once the refill is due.
std::chrono::milliseconds TimeToRefill() {
    return Session().NextLifeRefill() - UtcNow();
}

} // namespace

void HudCounter::OnEnable() {
    Listen(source.changed, [this] { Redraw(); });
    Listen(source.changedBy, [this](int incrDescr) { Float(incrDescr); });
    // The value may have changed before this subscription began.
    Redraw();
}

void HudCounter::Redraw() {
    text.text = Extensions::FormatniCisloNaTisicky((Session().*source.value)());
}

void HudCounter::Float(int incrDescr) {
    // Changes arriving during an animation get no icon of their own: +1 followed at once by -1
    // floats only the plus.
    if (incrDescr == 0 || isAnimating)
        return;
    isAnimating = true;
    (Bar::Instance().*(incrDescr > 0 ? source.plus : source.minus))({.onEnd = [this] { isAnimating = false; }});
}

LivesGO::LivesGO(Text& text)
    : HudCounter(text, {&SessionManager::Lives, Hub().OnLivesChange, Hub().OnLivesIncrDecr, &Bar::PlaySrdcePlus,
                        &Bar::PlaySrdceMinus}) {}

CoinesGO::CoinesGO(Text& text)
    : HudCounter(text, {&SessionManager::Coins, Hub().OnCoinsChange, Hub().OnCoinsIncrDecr, &Bar::PlayCoinsPlus,
                        &Bar::PlayCoinsMinus}) {}

DollarsGO::DollarsGO(Text& text)
    : HudCounter(text, {&SessionManager::Dollars, Hub().OnDollarsChange, Hub().OnDollarsIncrDecr, &Bar::PlayDollarsPlus,
                        &Bar::PlayDollarsMinus}) {}

void LivesRefillGO::OnEnable() {
    Listen(Hub().OnLivesChange, [this] { TryLifeRefillCountdown(); });
    TryLifeRefillCountdown();
}

void LivesRefillGO::TryLifeRefillCountdown() {
    const SessionManager& session = Session();
    maBezatOdpocet = session.Lives() < session.MaxLives();
    tweens::Fade(refillCountdownText, maBezatOdpocet ? 1 : 0, 500ms);
}

std::optional<Seconds> LivesRefillGO::NextWorkIn() const {
    // The text changes once a second, so the loop may sleep until just after that.
    if (!maBezatOdpocet)
        return std::nullopt;
    // With 12.3 seconds left this sleeps 0.3 seconds plus one fixed step, waking just below 12.
    // The absolute value keeps the delay positive when the refill is overdue.
    return std::chrono::abs(TimeToRefill()) % 1s + Engine::fixedStep;
}

void LivesRefillGO::Update() {
    // Once overdue, the last text stays.
    if (const Seconds rozdiel = TimeToRefill(); rozdiel >= 0s)
        refillCountdownText.text = Extensions::FormatMinutes(rozdiel);
}

} // namespace quorvex
