#pragma once

#include "platform/engine/Singleton.h"
#include "ui/animation/SlidingPart.h"

#include <array>

namespace quorvex {

/// A question screen's moving parts: a bar of hints that rises from below, and parts that slide in one after
/// another and leave in the opposite order.
class QuestionPanel : public Component {
public:
    void NastavAnimZaciatok();

    void PlayPowerupsIn(Callbacks callbacks);
    void PlayPowerupsOut(Callbacks callbacks);
    void PlayMoznostiIn(const Callbacks& callbacks);
    void PlayMoznostiOut(const Callbacks& callbacks);

protected:
    /// All parts are parked before they come in, unless the one at `witness` is parked already.
    QuestionPanel(SceneObject& powerups, std::initializer_list<SceneObject*> inOrderOfEntry, std::size_t witness);

private:
    DroppingPart powerups;
    std::vector<SlidingPart> parts;
    std::size_t witness;
};

/// The multiple-choice screen.
struct AnimationsMoznostiCont : QuestionPanel, ComponentSingleton<AnimationsMoznostiCont> {
    AnimationsMoznostiCont(SceneObject& powerups, SceneObject& cislo, SceneObject& text,
                           const std::array<SceneObject*, 4>& moznosti)
        : QuestionPanel(powerups, {moznosti[3], moznosti[2], moznosti[1], moznosti[0], &text, &cislo}, 3) {}
};

/// The true/false screen.
struct AnimationsTrueFalseCont : QuestionPanel, ComponentSingleton<AnimationsTrueFalseCont> {
    AnimationsTrueFalseCont(SceneObject& powerups, SceneObject& cislo, SceneObject& text, SceneObject& gombiky)
        : QuestionPanel(powerups, {&gombiky, &text, &cislo}, 2) {}
};

/// The letter puzzle.
struct AnimationsPismenkovaCont : QuestionPanel, ComponentSingleton<AnimationsPismenkovaCont> {
    AnimationsPismenkovaCont(SceneObject& powerups, SceneObject& text, SceneObject& pismena, SceneObject& kocky)
        : QuestionPanel(powerups, {&kocky, &pismena, &text}, 0) {}
};

/// Deals the memory game's twelve cards, three to a row, and sweeps them away. With `ajCas` the clock goes with them.
class AnimationsPexesoCont : public Component, public ComponentSingleton<AnimationsPexesoCont> {
public:
    AnimationsPexesoCont(SceneObject& cisloOtazky, const std::vector<SceneObject*>& cards);

    void NastavAnimZaciatok();

    void PlayPexesoKockyIn(bool ajCas, const Callbacks& callbacks);
    void PlayPexesoKockyOut(bool ajCas, const Callbacks& callbacks);

private:
    SlidingPart cisloOtazky;
    std::vector<SlidingPart> kocky;
};

} // namespace quorvex
