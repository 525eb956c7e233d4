#include "services/adverts/AdvertOffer.h"

#include "core/UITextManager.h"
#include "persistence/SessionManager.h"
#include "platform/Unicode.h"
#include "services/adverts/AdsManager.h"

namespace quorvex {

bool CanOfferAdvert() {
    return SessionManager::Instance().MozemEstePozrietReklamuVAktualnyDen() &&
           AdsManager::Instance().IsDefaultRewardedAdPlacementReady();
}

std::string AdvertStatusLine() {
    if (!AdsManager::Instance().IsDefaultRewardedAdPlacementReady())
        return unicode::ToUpper(Texts().reklamaSaNacitavaOznam);
    if (!SessionManager::Instance().MozemEstePozrietReklamuVAktualnyDen())
        return unicode::ToUpper(Texts().vycerpaneReklamyNaDanyDenOznam);
    return {};
}

} // namespace quorvex
