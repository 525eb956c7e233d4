/*
 * Connects the services that have to know of one another. A changed advert card becomes the
 * graphics overlay and sends an event to have the screen redrawn, and a clicked notification
 * raises the window. Window events pass through `Intercept` on their way.
 */
#include "platform/desktop/DesktopPlatform.h"

namespace quorvex {

using Kind = WindowEvent::Kind;

DesktopPlatform::DesktopPlatform(const Options& options)
    : data(options.dataFolder ? *options.dataFolder : DataFolder::Default()), frame(display.OpenWindow(options, icon)) {
    window.intercept = [this](const WindowEvent& event) { return Intercept(event); };
    wiring.Add(adverts.cardChanged, [this](const std::vector<Drawing>& card) {
        graphics.SetOverlay(card);
        window.Send(Kind::Exposed);
    });
    wiring.Add(notifications.opened, [this](const Notification& /*notification*/, bool arrivedInForeground) {
        if (!arrivedInForeground)
            window.BringToFront();
    });
}

Platform DesktopPlatform::Interfaces() {
    // The list is positional, so its order has to follow that of `Platform`.
    return {clock,          console,   system,  window,  graphics,     audio,         preferences,
            remoteSettings, analytics, consent, adverts, gameServices, notifications, http};
}

bool DesktopPlatform::Intercept(const WindowEvent& event) {
    // Audio and notifications learn of the change before the adverts see the event, whatever the
    // adverts answer.
    if (event.kind == Kind::Pause || event.kind == Kind::Resume) {
        audio.SetInBackground(event.kind == Kind::Pause);
        notifications.SetInBackground(event.kind == Kind::Pause);
    }
    return adverts.Intercept(event);
}

} // namespace quorvex
