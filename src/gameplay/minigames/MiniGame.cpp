/*
 * Ends a game's listening and its pending steps together: each wrapped step holds a weak pointer
 * to the game's token, and dropping the token turns it into a no-op.
 */
#include "gameplay/minigames/MiniGame.h"

#include "core/UITextManager.h"
#include "persistence/SessionManager.h"
#include "platform/Platform.h"
#include "services/adverts/AdvertOffer.h"
#include "ui/dialogs/NotificationManager.h"

namespace quorvex {

void MiniGame::UnSubscribeFromEvents() {
    subscriptions.Clear();
    running.reset();
}

Action MiniGame::WhileRunning(Action step) const {
    return [game = std::weak_ptr(running), step = std::move(step)] {
        if (!game.expired())
            step();
    };
}

void MiniGame::OfferLife(const Action& refilled, const Action& givenUp) const {
    if (!CanOfferAdvert()) {
        givenUp();
        return;
    }
    // Lives are read when the callback runs, so they decide which way the game goes on.
    NotificationManager::Instance().ShowExtendedPlatbaMessageToUser(
        Texts().extendedPlatbaNadpis, GV::UserPlatbaExtendedSrdceReklamaOdmena,
        GV::UserPlatbaExtendedMinceReklamaOdmena,
        WhileRunning([refilled, givenUp] { Session().Lives() > 0 ? refilled() : givenUp(); }));
}

// Part seconds are cut off: 7.9 seconds give 7.
int MiniGame::WholeSecondsSince(UtcTime start) {
    return static_cast<int>((UtcNow() - start) / 1s);
}

} // namespace quorvex
