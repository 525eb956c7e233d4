/*
 * Checks what an Event does when its handlers change, throw or go away around a raise. The tests
 * tie lambdas to an event through subscriptions and judge by what the lambdas record, with
 * ADD_FAILURE in those that must stay silent.
 */
#include "platform/Event.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

TEST(Events, AChangeOfHandlersDuringARaiseCountsFromTheNext) {
    Event<char> event;
    std::string heard;
    Subscription first;
    Subscription second;
    Subscription late;
    first = event.Add([&](char) {
        first.Remove();
        second.Remove();
        late = event.Add([&](char letter) { heard += {'3', letter}; });
        heard += '1';
    });
    second = event.Add([&](char) { heard += '2'; });

    event.Raise('a');
    event.Raise('b');

    // The first raise gives "12", as the second handler still runs although already removed; the
    // second raise reaches only the late one, giving "3b".
    EXPECT_EQ(heard, "123b");
}

TEST(Events, AHandlerThatThrowsEndsTheRaise) {
    Event<> event;
    Subscriptions handlers;
    handlers.Add(event, [] { throw std::runtime_error("no"); });
    handlers.Add(event, [] { ADD_FAILURE(); });

    EXPECT_THROW(event.Raise(), std::runtime_error);
}

TEST(Events, ASubscriptionAndItsEventMayEndInEitherOrder) {
    auto event = std::make_unique<Event<>>();
    int heard = 0;
    Subscription kept = event->Add([] { ADD_FAILURE(); });
    // Assigning over kept drops its earlier handler, which would otherwise fail the test at the
    // raise.
    kept = event->Add([&heard] { ++heard; });
    {
        const Subscription brief = event->Add([] { ADD_FAILURE(); });
    }

    event->Raise();
    event.reset();
    kept.Remove();

    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace quorvex
