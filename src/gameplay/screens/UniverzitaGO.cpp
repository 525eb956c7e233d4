/*
 * Runs the way into the university and its students' trade of dollars for coins. A student's whole
 * state is one stored end time: without it the student is not bought, before it the student
 * studies, and after it a reward waits. OnEnable restores that time, Click pays or collects and
 * then sets a new one through Unlock, and CekniCas redraws the widgets from it.
 */
#include "gameplay/screens/UniverzitaGO.h"

#include "core/Extensions.h"
#include "core/GV.h"
#include "core/GameManagerGO.h"
#include "core/SoundManager.h"
#include "persistence/DatabaseManager.h"
#include "persistence/SessionData.h"
#include "persistence/SessionManager.h"
#include "persistence/StoredTime.h"
#include "platform/Platform.h"
#include "services/analytics/RemoteAnalyticsManager.h"
#include "services/stats/AnalyticsManager.h"
#include "ui/animation/AnimationManager.h"
#include "ui/tutorials/TutorialsManager.h"

#include <fmt/format.h>

namespace quorvex {

void UniverzitaLogoGO::UniverzitaClick() {
    Sounds().DefaultUISound();
    Show(GameManagerGO::UniverzitaObrazovkaGO());
    // The shop is hidden only when the animation ends, so both screens are shown while it plays.
    Transitions().PlayUniverzitaClick({.onEnd = [] {
        Hide(GameManagerGO::ObchodObrazovkaGO());
        RemoteAnalyticsManager::Instance().OtvorenieUniverzitaObrazovky();
        TutorialsManager::Instance().ZobrazTutorialUniverzita();
    }});
}

void StudentGO::Click() {
    Sounds().DefaultUISound();
    // With too few dollars this fails, and IsReady is false without a date, so the click makes
    // only its sound, as it does during study.
    if (!nextRefillDate && Session().Dollars() >= Price()) {
        Session().AddDollars(-Price());
        AnalyticsManager::Instance().PocetOdomknutychUniverzitnychStudentovPlus(1);
        Unlock();
        RemoteAnalyticsManager::Instance().OdomknutieStudenta(Object().name);
    } else if (IsReady()) {
        Session().AddCoins(Reward());
        AnalyticsManager::Instance().PocetPrijatychUniverzitnychOdmienPlus(1);
        Unlock();
        RemoteAnalyticsManager::Instance().VyucbaStudenta(Object().name);
    }
}

void StudentGO::OnEnable() {
    // A time that cannot be read counts as long past, and the next collection writes a good one over it.
    const std::string nextRefill =
        Database().GetPlayerData(SessionData::GetStudentNextRefillSessionString(Object().name));
    // An empty text leaves the date unset, which stands for a student not yet bought.
    if (!nextRefill.empty())
        nextRefillDate = ParseStoredTime(nextRefill).value_or(UtcTime::min());
    widgets.odmenaText.text = fmt::format("+{}", Reward());
    widgets.peniazeText.text = std::to_string(Price());
    CekniCas();
}

int StudentGO::Price() const {
    return GV::CenaZaJednotliveStudentskeUnlocky(Object().name);
}

int StudentGO::Reward() const {
    return GV::OdmenaZaJednotliveStudentskeUnlocky(Object().name);
}

bool StudentGO::IsReady() const {
    return nextRefillDate && UtcNow() > *nextRefillDate;
}

void StudentGO::Unlock() {
    // The spell runs from this click, not from the end of the last one, so time spent uncollected
    // earns nothing.
    nextRefillDate = UtcNow() + GV::CasNaUniverzitu();
    Database().SetPlayerData(SessionData::GetStudentNextRefillSessionString(Object().name),
                             FormatStoredTime(*nextRefillDate));
    CekniCas();
}

void StudentGO::CekniCas() {
    const bool bought = nextRefillDate.has_value();
    const bool studying = bought && !IsReady();
    widgets.peniaze.SetActive(!bought);
    widgets.cas.SetActive(bought);
    widgets.casText.text = Extensions::FormatMinutes(studying ? *nextRefillDate - UtcNow() : 0s);
    for (Image* image : widgets.obrazky)
        image->colour = studying ? GV::SivaFarbaNepriehladna : bought ? GV::ZakladnaFarba : GV::SivaFarba;

    // OnEnable, Click and the timer itself all come here, so a pending timer must go first, or
    // several would run side by side. Once study is over none is added, and the last call leaves
    // the finished look.
    rutiny.StopAll();
    if (studying)
        rutiny.Add(After(GV::Wait1S, [this] { CekniCas(); }));
}

} // namespace quorvex
