#pragma once

#include "platform/Platform.h"
#include "support/TemporaryFolder.h"

#include <deque>
#include <map>
#include <set>

namespace quorvex {

/// The assets folder of the source tree.
std::filesystem::path ShippedAssets();

/// Time that passes only when it is told to. It starts on a day without a holiday.
struct FakeClock : Clock {
    Seconds Elapsed() const override { return elapsed; }
    Seconds SinceBoot() const override { return elapsed + asleep; }
    UtcTime Now() const override { return start + std::chrono::round<std::chrono::milliseconds>(elapsed); }
    LocalTime LocalNow() const override {
        return LocalTime(std::chrono::floor<std::chrono::seconds>(Now()).time_since_epoch() + utcOffset);
    }

    /// Sets the calendar without any time passing for the game.
    void SetNow(UtcTime now) { start += now - Now(); }
    /// The machine sleeps: the calendar goes on, and the game's own time does not.
    void Sleep(std::chrono::milliseconds time) {
        start += time;
        asleep += time;
    }

    Seconds elapsed{};
    Seconds asleep{};
    UtcTime start = std::chrono::sys_days(std::chrono::June / 10 / 2026) + 12h;
    std::chrono::hours utcOffset{};
};

struct FakeConsole : Console {
    void WriteLine(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

struct FakeSystem : System {
    std::string ProductName() const override { return "Quorvex"; }
    std::string Version() const override { return "1.0.0"; }
    SystemLanguage Language() const override { return language; }
    char DecimalSeparator() const override { return decimalSeparator; }
    std::uint32_t RandomSeed() const override { return seed; }
    std::filesystem::path AssetsPath() const override { return assets; }
    std::filesystem::path PersistentDataPath() const override { return data.Path(); }
    std::unique_ptr<AndroidContext> OpenAndroidContext() override { return android ? android() : nullptr; }
    void Vibrate() override { ++vibrations; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    SystemLanguage language = SystemLanguage::English;
    char decimalSeparator = '.';
    std::uint32_t seed = 1;
    std::filesystem::path assets = ShippedAssets();
    TemporaryFolder data;
    std::function<std::unique_ptr<AndroidContext>()> android;
    int vibrations = 0;
    std::vector<std::string> openedUrls;
};

/// Hands out the events that a test has queued, after the notices that the fake services have.
struct FakeWindow : Window {
    std::optional<WindowEvent> Poll() override;
    void Wait(Seconds /*least*/, Seconds /*most*/) override {}
    void Apply(const ScreenSettings& value) override { settings = value; }
    Seconds FrameInterval() const override { return 20ms; }
    Rect SafeArea() const override { return safeArea; }

    std::deque<WindowEvent> events;
    std::deque<Action> notices;
    ScreenSettings settings;
    Rect safeArea{{}, {1080, 1920}};
};

/// Draws nothing, and takes every character for half an em wide.
struct SilentGraphics : Graphics {
    Vec2 ScreenSize() const override { return screen; }
    float PixelDensity() const override { return 1; }
    Vec2 NaturalSize(const std::string& /*picture*/) override { return {100, 100}; }
    float TextWidth(std::string_view line) override;
    void Prepare(const Picture& /*picture*/) override {}
    bool IsPrepared() override { return prepared; }
    void ReleaseUnused() override {}
    void Present(std::span<const Drawing> drawings) override;

    Vec2 screen{1080, 1920};
    /// Whether the pictures that the game announced are ready.
    bool prepared = true;
    std::vector<Drawing> shown;
    int framesShown = 0;
};

struct FakeAudio : Audio {
    int PostEvent(std::string_view name) override;
    int SetSwitch(std::string_view group, std::string_view value) override;
    void SetListenerEnabled(bool enabled) override { listening = enabled; }

    /// Events by their names and switches as "group=value", in order.
    std::vector<std::string> posted;
    bool listening = true;
};

/// Only what has been saved survives `Restart`.
struct FakePreferences : Preferences {
    using Values = std::map<std::string, std::variant<int, std::string>>;

    bool HasKey(const std::string& key) const override { return values.contains(key); }
    int GetInt(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override { values[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    void Save() override { saved = values; }

    void Restart() { values = saved; }

    Values values;
    Values saved;
};

struct FakeRemoteSettings : RemoteSettings {
    void ForceUpdate() override { updated.Raise(); }
    std::optional<bool> GetBool(const std::string& key) override;
    std::optional<std::int64_t> GetInteger(const std::string& key) override;
    std::optional<double> GetNumber(const std::string& key) override;
    std::optional<std::string> GetString(const std::string& key) override;

    std::map<std::string, std::variant<bool, std::int64_t, double, std::string>> values;
};

struct FakeAnalytics : Analytics {
    void CustomEvent(const std::string& name, const Parameters& parameters) override;
    void FetchPrivacyUrl(TextCallback onSuccess, TextCallback /*onFailure*/) override { onSuccess(privacyUrl); }

    /// Each as `name`, or as `name key="text" key=7`.
    std::vector<std::string> events;
    std::string privacyUrl = "file:///privacy.html";
};

struct FakeConsent : Consent {
    explicit FakeConsent(FakeWindow& window) : window(window) {}

    bool IsRuntimeInitialized() const override { return initialized; }
    void InitRuntime() override { initialized = true; }
    void QueryRegion() override;
    void Grant() override { granted = true; }
    void Revoke() override { granted = false; }

    FakeWindow& window;
    Region region = Region::OutsideEea;
    bool initialized = false;
    std::optional<bool> granted;
};

/// An advert shows until the test finishes it.
struct FakeAdverts : Adverts {
    bool IsReady(std::string_view placement) override { return ready && !showing && placement == defaultPlacement; }
    void Show(std::string_view placement) override;
    MediationClient* Mediation() override { return &mediation; }

    /// Raises the notices of an advert that was watched to its end or skipped, and of the next one being loaded.
    void Finish(bool watched);

    MediationClient mediation;
    bool ready = true;
    bool showing = false;
    bool failsToShow = false;
};

struct FakeGameServices : GameServices {
    explicit FakeGameServices(FakeWindow& window) : window(window) {}

    bool IsSignedIn() override { return signedIn; }
    void SignIn() override { signedIn = acceptsSignIn; }
    void SignOut() override { signedIn = false; }
    void Unlock(const std::string& title) override;

    FakeWindow& window;
    bool signedIn = false;
    bool acceptsSignIn = true;
    bool acceptsUnlocks = true;
    std::vector<std::string> requested;
};

struct FakeNotifications : Notifications {
    struct Scheduled {
        std::variant<Seconds, LocalTime> when;
        Notification notification;
    };

    bool IsInitialized() override { return initialized; }
    void ScheduleAfter(Seconds delay, const Notification& content) override { scheduled.push_back({delay, content}); }
    void ScheduleAt(LocalTime time, const Notification& content) override { scheduled.push_back({time, content}); }
    std::vector<Notification> Pending() override;
    void CancelAllPending() override { scheduled.clear(); }
    void ClearAllDelivered() override { ++clearings; }

    bool initialized = true;
    std::vector<Scheduled> scheduled;
    int clearings = 0;
};

/// No server can be reached.
struct OfflineHttp : Http {
    std::unique_ptr<HttpRequest> PostForm(const std::string& url, const Form& form) override;
};

/// A whole device that a test can set up and look into. Its data folder and preferences outlive any one engine.
struct FakePlatform {
    /// A test may bring real drawing or real networking.
    Platform Interfaces(Graphics* realGraphics = nullptr, Http* realHttp = nullptr);

    FakeClock clock;
    FakeConsole console;
    FakeSystem system;
    FakeWindow window;
    SilentGraphics graphics;
    FakeAudio audio;
    FakePreferences preferences;
    FakeRemoteSettings remoteSettings;
    FakeAnalytics analytics;
    FakeConsent consent{window};
    FakeAdverts adverts;
    FakeGameServices gameServices{window};
    FakeNotifications notifications;
    OfflineHttp http;
};

} // namespace quorvex
