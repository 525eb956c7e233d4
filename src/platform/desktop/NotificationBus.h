#pragma once

#include "platform/Notifications.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace quorvex {

/// The desktop's service that puts notifications on the screen. No call waits for it.
class NotificationBus {
public:
    /// Null without a session bus. `onClick` is called on another thread.
    static std::unique_ptr<NotificationBus> Connect(const std::filesystem::path& icon,
                                                    std::function<void(const Notification&)> onClick);

    virtual ~NotificationBus() = default;

    virtual void Show(const Notification& notification) = 0;
    virtual void CloseAll() = 0;
};

} // namespace quorvex
