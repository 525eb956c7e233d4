#pragma once

#include "platform/Event.h"

namespace quorvex {

/// The mobile services' run time and the data-privacy consent that they act under.
class Consent {
public:
    enum class Region { InEea, OutsideEea, Undetermined };

    virtual ~Consent() = default;

    virtual bool IsRuntimeInitialized() const = 0;
    virtual void InitRuntime() = 0;

    /// Asks whether the player is in the European Economic Area; `regionAnswered` follows later.
    virtual void QueryRegion() = 0;
    virtual void Grant() = 0;
    virtual void Revoke() = 0;

    Event<Region> regionAnswered;
};

} // namespace quorvex
