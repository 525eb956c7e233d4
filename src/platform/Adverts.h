#pragma once

#include "platform/Event.h"

#include <string>
#include <string_view>

namespace quorvex {

/// The client that fetches adverts from the networks and reports on them.
struct MediationClient {
    Event<> loaded;
    Event<> closed;
    Event<> rewarded;
};

/// Rewarded adverts, by placement. While one shows it covers the game and takes all of the player's input.
class Adverts {
public:
    static constexpr std::string_view defaultPlacement = "Default";

    virtual ~Adverts() = default;

    virtual bool IsReady(std::string_view placement) = 0;
    /// One of `completed` and `skipped` follows later, unless this throws.
    virtual void Show(std::string_view placement) = 0;

    /// Null when the platform has none.
    virtual MediationClient* Mediation() = 0;

    Event<const std::string&> completed;
    Event<const std::string&> skipped;
};

} // namespace quorvex
