#pragma once

#include "platform/Consent.h"
#include "platform/desktop/Agenda.h"

namespace quorvex {

/// Answers the question of region from the locale. The local services share nothing, with consent or without.
class LocalConsent : public Consent {
public:
    LocalConsent(Region region, Agenda& agenda) : region(region), agenda(agenda) {}

    bool IsRuntimeInitialized() const override { return initialized; }
    void InitRuntime() override { initialized = true; }

    void QueryRegion() override {
        agenda.Post([this] { regionAnswered.Raise(region); });
    }
    void Grant() override {}
    void Revoke() override {}

private:
    Region region;
    Agenda& agenda;
    bool initialized = false;
};

} // namespace quorvex
