/*
 * Lays out a travel answer as slots and letter tiles, and judges the tapped letters.
 * PrepareQuestion splits the answer into single characters, whose positions match the slots, and a
 * set of its distinct letters, which decides hits and progress. A tap or the letter hint goes
 * through Click, which closes answering, marks the tile and tells the hub; answering stays closed
 * until CanAnswer or the next question.
 */
#include "gameplay/screens/TravelGO.h"

#include "core/EventManager.h"
#include "core/Extensions.h"
#include "core/SoundManager.h"
#include "core/UITextManager.h"
#include "platform/Unicode.h"
#include "platform/engine/Tweens.h"
#include "ui/animation/AnimationManager.h"

#include <algorithm>

namespace quorvex {

void PismenoGO::SkryCiarkyAPismeno() {
    for (const auto& underline : ciarky.Children())
        underline->SetActive(false);
    SkryPismeno();
}

void PismenoGO::VyberRandomCiarku() {
    Randomer::Instance().Pick(ciarky.Children())->SetActive(true);
}

void PismenoGO::ZapisPismeno(const std::string& letter) {
    pismeno.text = unicode::ToUpper(letter);
}

void PismenoGO::UkazPismeno() {
    pismeno.Object().SetActive(true);
    tweens::Jump(pismeno.Object(), 20, 1, 500ms);
}

void TravelGO::PrepareQuestion(const std::string& tq_text, const std::string& tq_answer) {
    widgets.q_text.text = unicode::Trim(tq_text);
    // Decoding gives one element for each code point, so an index here is also a slot's index, and
    // there must be enough slots for the answer. Spaces keep their positions but are not letters
    // to find.
    odpoved = unicode::Decode(unicode::ToUpper(unicode::Trim(tq_answer)));
    answerLetters = {odpoved.begin(), odpoved.end()};
    answerLetters.erase(U' ');
    userOdpoved.clear();

    LayOutSlots();
    LayOutTiles();
    can_answer = true;
}

void TravelGO::SubQuestionSpravneZodpovedana(Action onEnd) {
    // Kept in `rutiny`, so that Leave can still cancel it.
    rutiny.Add(After(GV::WaitPoOdpovediPolka, std::move(onEnd)));
}

void TravelGO::Leave(Action onEnd) {
    CannotAnswer();
    rutiny.StopAll();
    Transitions().PlayPismenkovaPowupsOut(KeepInputOff());
    // onEnd goes with just one of the two animations, so that it runs once.
    Transitions().PlayPismenkovaOut(KeepInputOff(std::move(onEnd)));
}

void TravelGO::Click(std::size_t tile) {
    if (!std::exchange(can_answer, false))
        return;

    const Tile& tapped = widgets.kocky.at(tile);
    const char32_t letter = tileLetters.at(tile);
    tapped.button->interactable = false;
    if (answerLetters.contains(letter) && userOdpoved.insert(letter).second) {
        Sounds().RightButtonSound();
        tapped.face->colour = GV::ZelenaFarba;
        // For ANNA, the first A shows slots 0 and 3, and is reported below as 1 letter of 2.
        for (std::size_t i = 0; i < odpoved.size(); ++i)
            if (odpoved[i] == letter)
                widgets.pismena[i]->UkazPismeno();
        Hub().TravelQuestionsCorrectLetterClicked();
    } else {
        SignalMistake();
        tapped.face->colour = GV::CervenaFarba;
        Hub().TravelQuestionsIncorrectLetterClicked();
    }
    Hub().TravelQuestionsUserAnswerChanged(static_cast<int>(userOdpoved.size()),
                                           static_cast<int>(answerLetters.size()));
}

void TravelGO::OnEnable() {
    Listen(Hub().OnHintPismenkoUse, [this] { HintPismeko(); });
}

void TravelGO::LayOutSlots() {
    for (std::size_t i = 0; i < widgets.pismena.size(); ++i) {
        PismenoGO& slot = *widgets.pismena[i];
        slot.Object().SetActive(i < odpoved.size());
        slot.SkryCiarkyAPismeno();
        // A space leaves its slot active but blank, as a gap; slots beyond the answer are switched
        // off and cleared.
        if (i < odpoved.size() && odpoved[i] != U' ') {
            slot.VyberRandomCiarku();
            slot.ZapisPismeno(unicode::Encode(odpoved[i]));
        }
    }
    widgets.arrange(odpoved);
}

void TravelGO::LayOutTiles() {
    std::u32string alphabet = unicode::Decode(Texts().abeceda);
    Extensions::Shuffle(alphabet);
    std::set<char32_t> letters = answerLetters;
    // The set drops decoys that the answer already has: two answer letters and 12 tiles take ten
    // decoys. The answer's own letters must fit on the tiles.
    for (const char32_t decoy : alphabet)
        if (letters.size() < widgets.kocky.size())
            letters.insert(decoy);
    tileLetters.assign(letters.begin(), letters.end());
    Extensions::Shuffle(tileLetters);

    for (std::size_t i = 0; i < widgets.kocky.size(); ++i) {
        widgets.kocky[i].label->text = unicode::Encode(tileLetters.at(i));
        widgets.kocky[i].Reset();
    }
}

void TravelGO::HintPismeko() {
    std::u32string missing;
    // set_difference needs sorted ranges, which std::set gives.
    std::ranges::set_difference(answerLetters, userOdpoved, std::back_inserter(missing));
    if (can_answer && !missing.empty())
        Click(tileLetters.find(Randomer::Instance().Pick(missing)));
}

} // namespace quorvex
