#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quorvex {

/// A callback without arguments, which may be absent.
using Action = std::function<void()>;

inline void RunIfSet(const Action& action) {
    if (action)
        action();
}

/// Keeps one handler subscribed for as long as it lives. It may safely outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(Action remove) : remove(std::move(remove)) {}
    Subscription(Subscription&& other) noexcept : remove(std::exchange(other.remove, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        Remove();
        remove = std::exchange(other.remove, {});
        return *this;
    }
    ~Subscription() { Remove(); }

    void Remove() { RunIfSet(std::exchange(remove, {})); }
    explicit operator bool() const { return static_cast<bool>(remove); }

private:
    Action remove;
};

/// A multicast notification. Handlers run in the order they were added, and one added or removed during a raise
/// takes effect from the next.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Add(Handler handler) {
        const auto entry = std::make_shared<const Handler>(std::move(handler));
        handlers->push_back(entry);
        return Subscription([list = std::weak_ptr(handlers), entry] {
            if (const auto alive = list.lock())
                std::erase(*alive, entry);
        });
    }

    void Raise(Args... args) const {
        const List snapshot = *handlers;
        for (const auto& handler : snapshot)
            (*handler)(args...);
    }

private:
    using List = std::vector<std::shared_ptr<const Handler>>;

    std::shared_ptr<List> handlers = std::make_shared<List>();
};

/// Several subscriptions that end together.
class Subscriptions {
public:
    template <class... Args>
    void Add(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        all.push_back(event.Add(std::move(handler)));
    }

    void Clear() { all.clear(); }

private:
    std::vector<Subscription> all;
};

} // namespace quorvex
