#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

namespace quorvex {

/// Sets up the screen, and tells the hub when the game goes to the background and comes back.
class AppManagerGO : public Component, public ComponentSingleton<AppManagerGO> {
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace quorvex
