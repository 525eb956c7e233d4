#pragma once

#include "platform/Event.h"
#include "platform/Time.h"

#include <memory>

namespace quorvex {

/// What all mini-games share. A game only plays: it listens to its screen, and reports how it went through one end
/// event. Once it has ended or been left it does nothing more.
class MiniGame {
public:
    MiniGame(const MiniGame&) = delete;
    MiniGame& operator=(const MiniGame&) = delete;

    void UnSubscribeFromEvents();

protected:
    MiniGame() = default;
    ~MiniGame() = default;

    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        subscriptions.Add(event, std::move(handler));
    }

    /// Wraps a step that waits for something, so that it is dropped if the game is over by then.
    Action WhileRunning(Action step) const;

    /// For a player whose last life is gone: offers an advert for another, if there is one to offer.
    void OfferLife(const Action& refilled, const Action& givenUp) const;

    static int WholeSecondsSince(UtcTime start);

private:
    Subscriptions subscriptions;
    std::shared_ptr<const void> running = std::make_shared<char>();
};

} // namespace quorvex
