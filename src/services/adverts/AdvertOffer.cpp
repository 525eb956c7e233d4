/*
 * Combines the daily allowance with the readiness of the default advert, once as a yes or no and
 * once as a message for the player.
 */
#include "services/adverts/AdvertOffer.h"

#include "core/UITextManager.h"
#include "persistence/SessionManager.h"
#include "platform/Unicode.h"
#include "services/adverts/AdsManager.h"

namespace quorvex {

bool CanOfferAdvert() {
    return Session().MozemEstePozrietReklamuVAktualnyDen() &&
           AdsManager::Instance().IsDefaultRewardedAdPlacementReady();
}

std::string AdvertStatusLine() {
    // Readiness is tested first, so when the allowance is used up as well, the player sees the
    // loading message.
    if (!AdsManager::Instance().IsDefaultRewardedAdPlacementReady())
        return unicode::ToUpper(Texts().reklamaSaNacitavaOznam);
    if (!Session().MozemEstePozrietReklamuVAktualnyDen())
        return unicode::ToUpper(Texts().vycerpaneReklamyNaDanyDenOznam);
    return {};
}

} // namespace quorvex
