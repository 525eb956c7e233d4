/*
 * Owns every service of the desktop version and builds them as members of one object. Declaration
 * order is the wiring: members are built from top to bottom, and many take references or paths
 * from those above them. Destruction runs the other way, so a service goes before what it refers
 * to. Moving a member can therefore break start-up or shutdown.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/Display.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/FilePreferences.h"
#include "platform/desktop/FileRemoteSettings.h"
#include "platform/desktop/HouseAdverts.h"
#include "platform/desktop/LocalConsent.h"
#include "platform/desktop/LocalGameServices.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/desktop/StopSignals.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/Terminal.h"

namespace quorvex {

/// The handset, made of a Linux desktop.
class DesktopPlatform {
public:
    explicit DesktopPlatform(const Options& options);

    Platform Interfaces();

private:
    // Returns the adverts' answer to the event.
    bool Intercept(const WindowEvent& event);

    SystemClock clock;
    Terminal console;
    Locale locale = Locale::FromEnvironment();
    std::filesystem::path assets = FindAssets();
    // Built from `assets`, and needed by the time `frame` is made.
    std::filesystem::path icon = assets / "art/brand/icon.svg";
    // Comes before the display, so a folder already in use stops the start before a window opens.
    DataFolder data;

    Display display;
    // Outlives the members below that schedule on it, as their subscriptions require.
    Agenda agenda{clock, SdlWindow::Wake};
    // `window` is declared further down, so the signal only posts; the window is first touched
    // when the agenda runs.
    StopSignals signals{[this] { agenda.Post([this] { window.Send(WindowEvent::Kind::Close); }); }};
    Handle<SDL_Window, SDL_DestroyWindow> frame;
    SdlGraphics graphics{assets, *frame};
    SdlWindow window{*frame, graphics, agenda};

    DesktopSystem system{assets, data.Path(), locale, console};
    MixerAudio audio{assets / "audio/events.json", console};
    FilePreferences preferences{data.Path() / "preferences.json", console};
    FileRemoteSettings remoteSettings{data.Path() / "remote_settings.json", console};
    FileAnalytics analytics{data.Path() / "analytics.jsonl", assets / "privacy.html", clock, console};
    LocalConsent consent{locale.region, agenda};
    HouseAdverts adverts{graphics.ScreenSize(), clock, agenda};
    LocalGameServices gameServices{data.Path() / "game_services.json", agenda, console};
    // The icon is bound now, but `Connect` is not called until the notifications are first asked
    // whether they are initialized.
    DesktopNotifications notifications{std::bind_front(NotificationBus::Connect, icon), clock, agenda};
    CurlHttp http;

    // Last, so that the handlers, which use the window and graphics, are disconnected before
    // anything else is destroyed.
    Subscriptions wiring;
};

} // namespace quorvex
