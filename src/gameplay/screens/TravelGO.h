#pragma once

#include "core/GV.h"
#include "gameplay/screens/Tile.h"
#include "ui/animation/QuestionPanels.h"
#include "ui/screens/Screen.h"

#include <set>

namespace quorvex {

/// The place of one character of the travel answer: an underline, and a letter that is hidden until found.
class PismenoGO : public Component {
public:
    /// The children of `ciarky` are alternative shapes of the underline.
    PismenoGO(SceneObject& ciarky, Text& pismeno) : ciarky(ciarky), pismeno(pismeno) {}

    void SkryCiarkyAPismeno();
    void VyberRandomCiarku();
    void ZapisPismeno(const std::string& letter);
    void UkazPismeno();
    void SkryPismeno() { pismeno.Object().SetActive(false); }

private:
    void Awake() override { SkryCiarkyAPismeno(); }

    SceneObject& ciarky;
    Text& pismeno;
};

/// The letter screen: a clue, a slot for each character of its answer, and tiles that hold the answer's letters among
/// others. Each tap closes answering until the game opens it again.
class TravelGO : public Screen<TravelGO, AnimationsPismenkovaCont> {
public:
    struct Widgets {
        Text& q_text;
        std::vector<Tile> kocky;
        std::vector<PismenoGO*> pismena;
        /// Arranges the slots for an answer, which is given in upper case.
        std::function<void(std::u32string_view)> arrange;
    };

    explicit TravelGO(Widgets widgets) : widgets(std::move(widgets)) {}

    // For the game.
    void PrepareQuestion(const std::string& tq_text, const std::string& tq_answer);
    void CanAnswer() { can_answer = true; }
    void CannotAnswer() { can_answer = false; }
    /// Lets a finished answer be seen for a moment.
    void SubQuestionSpravneZodpovedana(Action onEnd);
    /// Drops whatever was still to happen and takes everything off the screen, leaving input off.
    void Leave(Action onEnd);

    bool IsAnswering() const { return can_answer; }
    void Click(std::size_t tile);

private:
    void OnEnable() override;

    void LayOutSlots();
    void LayOutTiles();
    void HintPismeko();

    Widgets widgets;
    /// In upper case, like all letters here.
    std::u32string odpoved;
    std::set<char32_t> answerLetters;
    std::set<char32_t> userOdpoved;
    std::u32string tileLetters;
    bool can_answer = false;
    RoutineList rutiny;
};

} // namespace quorvex
