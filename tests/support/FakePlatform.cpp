/*
 * Simulates the device's services in memory, with public fields that steer the answers and record
 * the calls. The consent region and the results of unlocks are queued as notices on the shared
 * window and raised when the game next polls it, whereas Finish raises an advert's notices at
 * once.
 */
#include "support/FakePlatform.h"

#include "platform/Unicode.h"

#include <fmt/format.h>

namespace quorvex {

namespace {

// A value of another type counts as missing: an integer stored under a key is not found as a
// string.
template <class Value, class Map>
std::optional<Value> Lookup(const Map& values, const std::string& key) {
    const auto found = values.find(key);
    const Value* value = found == values.end() ? nullptr : std::get_if<Value>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

// The queue must not be empty.
template <class Item>
Item TakeFront(std::deque<Item>& queue) {
    Item item = std::move(queue.front());
    queue.pop_front();
    return item;
}

} // namespace

std::filesystem::path ShippedAssets() {
    return QUORVEX_SOURCE_DIR "/assets";
}

std::optional<WindowEvent> FakeWindow::Poll() {
    // Each notice leaves the queue before it runs, so its handlers may queue more, and those run
    // in the same poll. A window event is handed out once no notice is left.
    while (!notices.empty())
        TakeFront(notices)();
    return events.empty() ? std::nullopt : std::optional(TakeFront(events));
}

float SilentGraphics::TextWidth(std::string_view line) {
    // Counts decoded characters rather than bytes: "naïve" is 2.5 wide, though it takes six bytes
    // in UTF-8.
    return static_cast<float>(unicode::Decode(line).size()) / 2;
}

void SilentGraphics::Present(std::span<const Drawing> drawings) {
    // Copied, because a span does not own its drawings.
    shown.assign(drawings.begin(), drawings.end());
    ++framesShown;
}

int FakeAudio::PostEvent(std::string_view name) {
    posted.emplace_back(name);
    return 1;
}

int FakeAudio::SetSwitch(std::string_view group, std::string_view value) {
    return PostEvent(fmt::format("{}={}", group, value));
}

int FakePreferences::GetInt(const std::string& key) const {
    return Lookup<int>(values, key).value_or(0);
}

std::string FakePreferences::GetString(const std::string& key) const {
    return Lookup<std::string>(values, key).value_or("");
}

std::optional<bool> FakeRemoteSettings::GetBool(const std::string& key) {
    return Lookup<bool>(values, key);
}

std::optional<std::int64_t> FakeRemoteSettings::GetInteger(const std::string& key) {
    return Lookup<std::int64_t>(values, key);
}

std::optional<double> FakeRemoteSettings::GetNumber(const std::string& key) {
    return Lookup<double>(values, key);
}

std::optional<std::string> FakeRemoteSettings::GetString(const std::string& key) {
    return Lookup<std::string>(values, key);
}

// The auditor takes these lines apart again, so the space after the name and the '=' before the
// value have to stay.
void FakeAnalytics::CustomEvent(const std::string& name, const Parameters& parameters) {
    std::string& line = events.emplace_back(name);
    for (const auto& [key, value] : parameters) {
        const int* number = std::get_if<int>(&value);
        line +=
            number ? fmt::format(" {}={}", key, *number) : fmt::format(" {}=\"{}\"", key, std::get<std::string>(value));
    }
}

void FakeConsent::QueryRegion() {
    // The region is read when the notice runs, so a test can still change it until the next poll.
    window.notices.emplace_back([this] { regionAnswered.Raise(region); });
}

void FakeAdverts::Show(std::string_view /*placement*/) {
    // Throws before showing is set, so a failed advert does not need finishing.
    if (failsToShow)
        throw std::runtime_error("the advert failed to show");
    showing = true;
}

// No longer showing by the time handlers run, so they may already find the next advert ready. The
// reward comes before the closing, since the auditor credits what happens between the two to the
// advert.
void FakeAdverts::Finish(bool watched) {
    showing = false;
    if (watched)
        mediation.rewarded.Raise();
    (watched ? completed : skipped).Raise(std::string(defaultPlacement));
    mediation.closed.Raise();
    if (ready)
        mediation.loaded.Raise();
}

void FakeGameServices::Unlock(const std::string& title) {
    requested.push_back(title);
    // Whether the unlock succeeds is decided at the poll, not at the request; the title is copied
    // to last until then.
    window.notices.emplace_back([this, title] { unlockAnswered.Raise(title, signedIn && acceptsUnlocks); });
}

std::vector<Notification> FakeNotifications::Pending() {
    std::vector<Notification> pending;
    for (const Scheduled& each : scheduled)
        pending.push_back(each.notification);
    return pending;
}

std::unique_ptr<HttpRequest> OfflineHttp::PostForm(const std::string& /*url*/, const Form& /*form*/) {
    struct Unreachable : HttpRequest {
        // Answers at the first poll with a default response, so a caller does not wait for a
        // timeout.
        std::optional<Response> Poll() override { return Response{}; }
    };
    return std::make_unique<Unreachable>();
}

Platform FakePlatform::Interfaces(Graphics* realGraphics, Http* realHttp) {
    return {clock,
            console,
            system,
            window,
            realGraphics ? *realGraphics : graphics,
            audio,
            preferences,
            remoteSettings,
            analytics,
            consent,
            adverts,
            gameServices,
            notifications,
            realHttp ? *realHttp : http};
}

} // namespace quorvex
