/*
 * Draws a numbered field and starts the basic question game from it. Awake reads the number from
 * the object's name; playability, colour and star follow from it, the session's count of won
 * fields and the stored stars. Later changes of that count refresh only isEnabled and the colour,
 * while marker and star wait for the camera's animated steps.
 */
#include "gameplay/board/BasicPoleGO.h"

#include "core/EventManager.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "gameplay/minigames/TravelQuestions.h"
#include "persistence/BasicPoleStars.h"
#include "persistence/SessionManager.h"
#include "ui/screens/ObchodGO.h"
#include "ui/tutorials/TutorialsManager.h"

namespace quorvex {

// The badges are built from the member, not the moved parameter, so `sprites` must stay declared
// before them.
BasicPoleGO::BasicPoleGO(Sprites sprites)
    : sprites(std::move(sprites)), zobacik(this->sprites.zobacik), hviezda(this->sprites.hviezda) {}

void BasicPoleGO::NaanimujHviezdicku(Callbacks callbacks) {
    hviezda.PopIn(StarColour(), 300ms, std::move(callbacks));
}

void BasicPoleGO::Awake() {
    // This must come first, as IsPlayable and StarColour below depend on the number. A name that
    // does not start with a number makes std::stoi throw.
    cisloOtazky = std::stoi(Object().name);
    DrawNumber();
    zobacik.SetShown(IsPlayable());
    hviezda.SetShown(BasicPoleStars::Instance().IsBasicFieldsStarDataSet(cisloOtazky));
    hviezda.SetColour(StarColour());
}

void BasicPoleGO::OnEnable() {
    SceneManager::Instance().PripojSaDoZoznamuBasicPoli(Object());
    ZmenaPoctuSpravnychOtazok();
    Listen(Hub().OnPocetBasicOtazokChange, [this] { ZmenaPoctuSpravnychOtazok(); });
}

void BasicPoleGO::OnDisable() {
    SceneManager::Instance().OdpojSaZoZoznamuBasicPoli(Object());
}

void BasicPoleGO::Open() {
    TutorialsManager::Instance().ZobrazTutorialBasicBasicQuestionGame(ZacniBasicBasicQuestionsGame);
}

void BasicPoleGO::DrawNumber() {
    const std::string& digits = Object().name;
    for (SceneObject* group : sprites.cifGO) {
        const std::vector<Image*> places = group->GetInChildren<Image>();
        // Only the group with as many sprites as the number has digits stays active: "12" picks
        // the one with two places.
        group->SetActive(places.size() == digits.size());
        for (std::size_t i = 0; group->IsActive() && i < digits.size(); ++i)
            places[i]->picture = sprites.cislice.at(digits[i] - '0');
    }
}

void BasicPoleGO::ZmenaPoctuSpravnychOtazok() {
    isEnabled = IsPlayable();
    // Won fields keep their colour though they cannot be tapped again. With 7 won, field 7 is
    // coloured but disabled, 8 may be playable and 9 is grey.
    Paint({&sprites.img}, isEnabled || cisloOtazky <= Session().PocetZodpovedanychBasicPolicok());
}

bool BasicPoleGO::IsPlayable() const {
    const int block = GV::BlockOfField(cisloOtazky);
    // Being next in line is not enough for the first field of a later block: the travel question
    // of the block before it must be completed too.
    return cisloOtazky - 1 == Session().PocetZodpovedanychBasicPolicok() &&
           (block == 1 || TravelQuestions::Instance().IsTravelQuestionCompleted(block - 1));
}

Colour BasicPoleGO::StarColour() const {
    return BasicPoleStars::Instance().GetBasicFieldsStarStatus(cisloOtazky) ? GV::ZltaFarbaHviezda
                                                                            : GV::SivaFarbaHviezda;
}

void BasicPoleGO::ZacniBasicBasicQuestionsGame() {
    if (Session().Lives() > 0) {
        Sounds().DefaultUISound();
        Hub().BasicBasicQuestionsGameStarted();
    } else {
        ObchodGO::OfferForLackOfLives(GV::ObchodKodPredoslejObrazovkyGameplayMapaNoLives);
    }
}

} // namespace quorvex
