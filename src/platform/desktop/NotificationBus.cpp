/*
 * Shows notifications through the session bus and reports clicks on them. The service's reply to
 * `Show` brings the number under which the notification is remembered, and later signals are
 * matched by that number. Replies and signals arrive on the proxy's thread, so the map of shown
 * notifications is shared under a mutex.
 */
#include "platform/desktop/NotificationBus.h"

#include "platform/Errors.h"

#include <sdbus-c++/sdbus-c++.h>

#include <mutex>

namespace quorvex {

namespace {

constexpr const char* service = "org.freedesktop.Notifications";
constexpr const char* servicePath = "/org/freedesktop/Notifications";

class SessionBus : public NotificationBus {
public:
    SessionBus(const std::filesystem::path& icon, std::function<void(const Notification&)> onClick)
        : icon(icon), onClick(std::move(onClick)),
          proxy(sdbus::createProxy(sdbus::createSessionBusConnection(), service, servicePath)) {
        // `onClick` runs with the mutex held, so it must not call `CloseAll`, which locks the same
        // one.
        proxy->uponSignal("ActionInvoked").onInterface(service).call([this](std::uint32_t id, const std::string&) {
            const std::scoped_lock lock(mutex);
            if (const auto clicked = shown.find(id); clicked != shown.end())
                this->onClick(clicked->second);
        });
        proxy->uponSignal("NotificationClosed").onInterface(service).call([this](std::uint32_t id, std::uint32_t) {
            const std::scoped_lock lock(mutex);
            shown.erase(id);
        });
        // Handlers must be registered before this call, which puts them into effect.
        proxy->finishRegistration();
    }

    void Show(const Notification& notification) override {
        constexpr std::uint32_t replacesNone = 0;
        constexpr std::int32_t usualTimeOut = -1;
        // Actions come in pairs of key and label. The key "default" stands for a click on the
        // notification itself.
        const std::vector<std::string> actions{"default", "Quorvex"};
        const std::map<std::string, sdbus::Variant> hints;
        Attempt([&] {
            proxy->callMethodAsync("Notify")
                .onInterface(service)
                .withArguments("Quorvex", replacesNone, icon, notification.title, notification.body, actions, hints,
                               usualTimeOut)
                .uponReplyInvoke([this, notification](const sdbus::Error* error, std::uint32_t id) {
                    const std::scoped_lock lock(mutex);
                    if (!error)
                        shown[id] = notification;
                });
        });
    }

    void CloseAll() override {
        std::unique_lock lock(mutex);
        // Emptying the map in one step lets the lock go before the bus is used. The closing
        // signals that follow then find nothing to erase, which does no harm.
        const Shown closing = std::exchange(shown, {});
        lock.unlock();
        Attempt([&] {
            for (const auto& [id, notification] : closing)
                proxy->callMethod("CloseNotification").onInterface(service).withArguments(id).dontExpectReply();
        });
    }

private:
    /// By the numbers that the service gave them. Its signals tell of other programs' notifications too.
    using Shown = std::map<std::uint32_t, Notification>;

    // The members down to the map are declared before the proxy and so destroyed after it, when
    // its thread no longer needs them.
    std::string icon;
    std::function<void(const Notification&)> onClick;
    std::mutex mutex;
    Shown shown;
    /// Has a thread of its own, which uses the members above.
    std::unique_ptr<sdbus::IProxy> proxy;
};

} // namespace

std::unique_ptr<NotificationBus> NotificationBus::Connect(const std::filesystem::path& icon,
                                                          std::function<void(const Notification&)> onClick) {
    std::unique_ptr<NotificationBus> bus;
    // If the constructor throws, nothing has been assigned and `bus` is still null.
    Attempt([&] { bus = std::make_unique<SessionBus>(icon, std::move(onClick)); });
    return bus;
}

} // namespace quorvex
