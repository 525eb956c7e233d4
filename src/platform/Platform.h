/*
 * Gathers the interfaces to the device in one struct of references, reached through Device(), with
 * short calls for the time and the developers' log. The struct owns none of them, so the objects
 * behind it must outlive it.
 */
#pragma once

#include "platform/Adverts.h"
#include "platform/Analytics.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Consent.h"
#include "platform/Console.h"
#include "platform/GameServices.h"
#include "platform/Graphics.h"
#include "platform/Http.h"
#include "platform/Notifications.h"
#include "platform/Preferences.h"
#include "platform/RemoteSettings.h"
#include "platform/System.h"
#include "platform/Window.h"

namespace quorvex {

/// Everything the game needs from the device it runs on.
struct Platform {
    Clock& clock;
    Console& console;
    System& system;
    Window& window;
    Graphics& graphics;
    Audio& audio;
    Preferences& preferences;

    RemoteSettings& remoteSettings;
    Analytics& analytics;
    Consent& consent;
    Adverts& adverts;
    GameServices& gameServices;
    Notifications& notifications;
    Http& http;
};

/// The platform of the running engine.
const Platform& Device();

// Asks the clock anew each time, so two calls in one calculation can fall on different sides of
// midnight.
inline UtcTime UtcNow() {
    return Device().clock.Now();
}

inline void Log(std::string_view line) {
    Device().console.WriteLine(line);
}

} // namespace quorvex
