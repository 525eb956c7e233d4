/*
 * Adds up the percentages of a block's bonus levels, and offers the travel puzzle when the sum
 * reaches the block's limit. LevelInit loads the settings that the rest reads; the stats are
 * computed then, on enabling and after each travel answer. PrepocitajTravelStats settles
 * isCompleted and the sum, and both the captions and Click go by these through IsPuzzleOpen, so
 * the button does what it says.
 */
#include "gameplay/screens/SumarGO.h"

#include "core/EventManager.h"
#include "core/GameManagerGO.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/UITextManager.h"
#include "gameplay/board/KladkaPoleGO.h"
#include "gameplay/minigames/TravelQuestions.h"
#include "persistence/DatabaseManager.h"
#include "persistence/SessionManager.h"
#include "platform/Unicode.h"
#include "ui/animation/AnimationManager.h"
#include "ui/screens/ObchodGO.h"

#include <fmt/format.h>

namespace quorvex {

namespace {

// Takes the corners in order around an upright rectangle, with the first two on one vertical side:
// (0,0), (0,4), (6,4), (6,0) give (3,2).
Vec2 CalculateStredPointInWorld(const SceneObject& rect) {
    const auto corners = rect.WorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[1].y) / 2};
}

// The steepness in degrees, from 0 to 90, whichever way the line leans.
float CalculateCiaraAngle(Vec2 t1, Vec2 t2) {
    return std::atan2(std::abs(t1.y - t2.y), std::abs(t1.x - t2.x)) * 180 / std::numbers::pi_v<float>;
}

void NastavCiaruAbySpajalaTokeny(SceneObject& line, const SceneObject& first, const SceneObject& second) {
    const Vec2 c1 = CalculateStredPointInWorld(first);
    const Vec2 c2 = CalculateStredPointInWorld(second);
    const float angle = CalculateCiaraAngle(c1, c2);
    // The second token must not lie higher. From (5,5) down to (2,2) the line stands at 45
    // degrees; from (2,5) down to (5,2) it leans the other way, at 135.
    line.rotation = c1.x >= c2.x && c1.y >= c2.y ? angle : 180 - angle;
}

void CheckniCiNetrebaOdanimovatZobacik() {
    if (const SceneObject* pulley = SceneManager::Instance().AktualnaKladka())
        pulley->Get<KladkaPoleGO>()->ZistiCiTrebaOdanimovatZobacik();
}

} // namespace

void SumarGO::LevelInit(int levelId) {
    settings = Database().LoadTravelQuestionsSettingsFromDb(levelId);
    PrepocitajTravelStats();
}

void SumarGO::Click() {
    Sounds().DefaultUISound();
    if (!IsPuzzleOpen())
        ReturnToBoard();
    else if (Session().Lives() > 0)
        Transitions().PlayHideSumarClick(
            false, KeepInputOff([this] { Hub().TravelQuestionsGameStarted(settings.trojlevel_id); }));
    else
        ObchodGO::OfferForLackOfLives(GV::ObchodKodPredoslejObrazovkySumarNoLives);
}

void SumarGO::ReturnToBoard() {
    Show(GameManagerGO::PenezeStatsGObj());
    Transitions().PlayHideSumarClick(true, {.onEnd = [] {
                                         Hide(GameManagerGO::UIBGGObj(), GameManagerGO::SumarObrazovkaGO());
                                         CheckniCiNetrebaOdanimovatZobacik();
                                     }});
}

void SumarGO::OnEnable() {
    Listen(Hub().OnTravelQuestionAnswer, [this] { PrepocitajTravelStats(); });
    PrepocitajTravelStats();
}

void SumarGO::PrepocitajTravelStats() {
    isCompleted = TravelQuestions::Instance().IsTravelQuestionCompleted(settings.trojlevel_id);
    // VyplnStats adds to this sum, so it has to start from zero on each pass.
    celkovySucetPercentBonusov = 0;
    for (const Chain& chain : widgets.chains) {
        // A chain is shown and counted if it has as many slots as the block has levels, so the
        // chains' slot counts have to differ.
        chain.root->SetActive(chain.slots.size() == settings.level_ids.size());
        if (chain.root->IsActive())
            VyplnStats(chain);
    }
    widgets.sumarPercenta.text = fmt::format("{}/{}", celkovySucetPercentBonusov, settings.success_limit);
    widgets.kladkaOtvorena.SetActive(isCompleted);
    widgets.kladkaZatvorena.SetActive(!isCompleted);

    const auto caption = [this](const std::string& title, const std::string& button) {
        widgets.nazovTravelu.text = unicode::ToUpper(title);
        widgets.btnText.text = unicode::ToUpper(button);
    };
    if (isCompleted)
        caption(Texts().sumarLeveluHotovo, Texts().sumarLeveluPokracovat);
    else if (IsPuzzleOpen())
        caption(Texts().sumarLeveluHraj, Texts().sumarLeveluHrat);
    else
        caption(Texts().sumarLeveluTakmer, Texts().sumarLeveluNavrat);
}

void SumarGO::VyplnStats(const Chain& chain) {
    for (std::size_t i = 0; i < chain.slots.size(); ++i) {
        const Slot& slot = chain.slots[i];
        const auto stats = Database().LoadSpecialQuestionsStatsFromDb(settings.level_ids[i]);
        const int total =
            GV::VypocitajBonusStats(stats.moznosti_pocet, stats.tf_pocet, stats.pexeso_pocet).celkove_percenta;
        slot.tokeny->ShowOnlyChild(std::to_string(settings.level_ids[i]));
        slot.percenta->text = std::to_string(total);
        celkovySucetPercentBonusov += total;
        // Line i - 1 ends at slot i, so the first slot draws none.
        if (i > 0)
            NastavCiaruAbySpajalaTokeny(*chain.ciary.at(i - 1), *chain.slots[i - 1].tokeny, *slot.tokeny);
    }
}

bool SumarGO::IsPuzzleOpen() const {
    // Reaching the limit exactly is enough: 240 of 240 opens the puzzle. A solved one counts as
    // closed, which sends Click back to the board.
    return !isCompleted && celkovySucetPercentBonusov >= settings.success_limit;
}

} // namespace quorvex
