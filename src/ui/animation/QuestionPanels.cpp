/*
 * Slides the parts of a question screen in and out in turn by giving each tween a longer delay
 * than the one before. The caller's start callback goes on the first tween and the end callback on
 * the last, so a sequence reports like a single animation. The measuring methods must run before
 * the first entry, because parking and sliding out use the positions taken there.
 */
#include "ui/animation/QuestionPanels.h"

namespace quorvex {

namespace {

constexpr Seconds partTime = 700ms;
constexpr Seconds cardTime = 400ms;
constexpr Seconds stagger = 100ms;

// The cards move in a snake through their rows.
constexpr std::array dealingOrder{11, 10, 9, 6, 7, 8, 5, 4, 3, 0, 1, 2};
// The rows go in the opposite order to the dealing, but each row keeps its direction.
constexpr std::array sweepingOrder{0, 1, 2, 5, 4, 3, 6, 7, 8, 11, 10, 9};

// Turn 0 starts at once, turn 1 after 150 ms, turn 2 after 250 ms and turn 11 after 1150 ms.
Seconds CardDelay(std::size_t turn) {
    return turn == 0 ? 0s : 50ms + stagger * static_cast<double>(turn);
}

/// Hands the start callback to the first of several tweens and the end callback to the last.
Callbacks ShareOf(const Callbacks& callbacks, std::size_t turn, std::size_t count) {
    // With a count of one, the same tween carries both callbacks.
    return {turn == 0 ? callbacks.onStart : Action(), turn + 1 == count ? callbacks.onEnd : Action()};
}

} // namespace

QuestionPanel::QuestionPanel(SceneObject& powerups, std::initializer_list<SceneObject*> inOrderOfEntry,
                             std::size_t witness)
    : powerups(powerups), witness(witness) {
    for (SceneObject* part : inOrderOfEntry)
        parts.emplace_back(*part);
}

void QuestionPanel::NastavAnimZaciatok() {
    powerups.Measure();
    for (SlidingPart& part : parts)
        part.Measure();
}

void QuestionPanel::PlayPowerupsIn(Callbacks callbacks) {
    powerups.MoveIn(partTime).With(std::move(callbacks));
}

void QuestionPanel::PlayPowerupsOut(Callbacks callbacks) {
    powerups.MoveOut(partTime).With(std::move(callbacks));
}

void QuestionPanel::PlayMoznostiIn(const Callbacks& callbacks) {
    // The witness speaks for all parts, and its index is not checked against their number. After
    // an exit the parts stand on the left, and without parking they would come back in from there.
    if (!parts[witness].IsParked())
        for (SlidingPart& part : parts)
            part.Park();
    // Six parts take 500 ms of delays plus 700 ms for the last slide, 1200 ms in all.
    for (std::size_t turn = 0; turn < parts.size(); ++turn)
        parts[turn].SlideIn(partTime).After(stagger * turn).With(ShareOf(callbacks, turn, parts.size()));
}

void QuestionPanel::PlayMoznostiOut(const Callbacks& callbacks) {
    for (std::size_t turn = 0; turn < parts.size(); ++turn) {
        // With six parts, turn 0 moves index 5 and turn 5 moves index 0.
        SlidingPart& part = parts[parts.size() - 1 - turn];
        part.SlideOut(partTime).After(stagger * turn).With(ShareOf(callbacks, turn, parts.size()));
    }
}

AnimationsPexesoCont::AnimationsPexesoCont(SceneObject& cisloOtazky, const std::vector<SceneObject*>& cards)
    : cisloOtazky(cisloOtazky) {
    for (SceneObject* card : cards)
        kocky.emplace_back(*card);
}

void AnimationsPexesoCont::NastavAnimZaciatok() {
    cisloOtazky.Measure();
    for (SlidingPart& card : kocky)
        card.Measure();
}

void AnimationsPexesoCont::PlayPexesoKockyIn(bool ajCas, const Callbacks& callbacks) {
    std::vector<SlidingPart*> dealt;
    // Fewer than twelve cards make at() throw.
    for (const int card : dealingOrder)
        dealt.push_back(&kocky.at(card));
    // Being last, the clock then carries the end callback, at turn 12 after 1250 ms.
    if (ajCas)
        dealt.push_back(&cisloOtazky);

    // The first card speaks for all, and the clock is parked only when it takes part.
    if (!kocky.front().IsParked())
        for (SlidingPart* part : dealt)
            part->Park();
    for (std::size_t turn = 0; turn < dealt.size(); ++turn)
        dealt[turn]->SlideIn(cardTime).After(CardDelay(turn)).With(ShareOf(callbacks, turn, dealt.size()));
}

void AnimationsPexesoCont::PlayPexesoKockyOut(bool ajCas, const Callbacks& callbacks) {
    // The clock leaves without a callback. It is gone after 400 ms, long before the last card ends
    // at 1550 ms.
    if (ajCas)
        cisloOtazky.SlideOut(cardTime);
    for (std::size_t turn = 0; turn < sweepingOrder.size(); ++turn) {
        SlidingPart& card = kocky.at(sweepingOrder.at(turn));
        card.SlideOut(cardTime).After(CardDelay(turn)).With(ShareOf(callbacks, turn, sweepingOrder.size()));
    }
}

} // namespace quorvex
