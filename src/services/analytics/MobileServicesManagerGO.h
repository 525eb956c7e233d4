#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

namespace quorvex {

/// Starts the mobile services and settles data-privacy consent: in the European Economic Area it follows the
/// personalisation setting, and anywhere else it is granted.
class MobileServicesManagerGO : public Component, public ComponentSingleton<MobileServicesManagerGO> {
    void Awake() override;

    Subscription regionAnswers;
};

} // namespace quorvex
