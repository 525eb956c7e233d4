/*
 * Checks how answers from a server become a connection status and which changes are announced.
 * StartWith builds a scene whose checker asks a loopback server, and SpustiToZase sets the
 * checking going. Wait moves the simulated clock to the next check, but the answer itself travels
 * in real time, so AwaitAnswer has to follow before the result can be read.
 */
#include "core/NetworkManager.h"

#include "platform/desktop/CurlHttp.h"
#include "support/LoopbackServer.h"
#include "support/Simulation.h"

#include <gmock/gmock.h>

#include <thread>

namespace quorvex {
namespace {

using enum NetworkStatusCode;
using testing::ElementsAre;

const std::string expectedAnswer = "seventeen letters";

/// The real HTTP client against a real server, with only the game's time simulated.
class Connectivity : public testing::Test, protected Simulation {
protected:
    // The members of this class are destroyed before the Simulation base, so the engine is stopped
    // here, while the HTTP client it uses still exists.
    ~Connectivity() override { StopEngine(); }

    void StartWith(const std::string& host, NetworkStatusCode status) {
        realHttp = &http;
        StartEngine();
        LoadScene("main", [&](SceneObject& root) {
            root.Add<NetworkManagerGO>(NetworkManagerGO::Server{host, expectedAnswer});
        });
        // The starting status is set before the list is cleared and the listener added, so it does
        // not count as an announcement.
        NetworkManager::Instance().SetNetworkStatus(status);
        announced.clear();
        changes = Hub().OnNetworkChange.Add([this](NetworkStatusCode now) { announced.push_back(now); });
    }

    /// Plays frames until the check has gone to sleep.
    void AwaitAnswer() {
        // The first frame runs before the first look, giving a check that is just due the chance
        // to begin. An idle time of zero means the engine still wants frames, and the short real
        // sleep leaves the server time to answer.
        for (Frame(); TheEngine().IdleFor() == 0s; Frame())
            std::this_thread::sleep_for(1ms);
    }

    CurlHttp http;
    std::vector<NetworkStatusCode> announced;
    Subscription changes;
};

TEST_F(Connectivity, OnceStartedItAsksEveryMinuteAndAnnouncesOnlyChanges) {
    auto server = std::make_unique<LoopbackServer>(LoopbackServer::Answer{200, expectedAnswer});
    StartWith(server->Url(), NOT_CONNECTED);
    // Before the checking has been started, even a forced recheck sends nothing.
    NetworkManager::Instance().ForceNetworkRecheck();
    Wait(5min);
    EXPECT_THAT(server->Requests(), testing::IsEmpty());

    NetworkManagerGO::Instance().SpustiToZase();
    AwaitAnswer();
    Wait(59s);
    EXPECT_THAT(server->Requests(), ElementsAre(testing::FieldsAre("POST /w/games/internetverifier.php", "game=QRX")));
    Wait(1s);
    AwaitAnswer();
    EXPECT_EQ(server->Requests().size(), 2U);
    // The second good answer repeated the known status, and a change to UNKNOWN is kept quiet, so
    // one announcement remains.
    NetworkManager::Instance().SetNetworkStatus(UNKNOWN);
    EXPECT_THAT(announced, ElementsAre(CONNECTED));

    // With the server gone the next request cannot connect.
    server.reset();
    Wait(60s);
    AwaitAnswer();
    EXPECT_THAT(announced, ElementsAre(CONNECTED, NOT_CONNECTED));
}

TEST_F(Connectivity, AnErrorStatusDisconnectsAndAStrangeAnswerChangesNothing) {
    const auto after = [this](NetworkStatusCode before, const LoopbackServer::Answer& answer) {
        const LoopbackServer server(answer);
        StartWith(server.Url(), before);
        NetworkManagerGO::Instance().SpustiToZase();
        AwaitAnswer();
        return NetworkManager::Instance().NetworkStatus();
    };

    // An error status outweighs a correct body. With status 200 the body must match exactly: other
    // text leaves the status as it was, and so does the right text with a line break after it.
    EXPECT_EQ(after(CONNECTED, {503, expectedAnswer}), NOT_CONNECTED);
    EXPECT_EQ(after(CONNECTED, {200, "Please sign in"}), CONNECTED);
    EXPECT_EQ(after(NOT_CONNECTED, {200, expectedAnswer + '\n'}), NOT_CONNECTED);
}

TEST_F(Connectivity, ACheckThatIsStoppedHalfwayCountsAsNoConnection) {
    const LoopbackServer silent(std::nullopt);
    StartWith(silent.Url(), CONNECTED);
    NetworkManagerGO::Instance().SpustiToZase();
    Wait(100ms);

    // Stopping the checker's object ends the pending request as a failure and also the minute's
    // rhythm, so the engine has nothing due for over ten minutes.
    NetworkManagerGO::Instance().Object().SetActive(false);
    Frame();

    EXPECT_THAT(announced, ElementsAre(NOT_CONNECTED));
    EXPECT_GT(TheEngine().IdleFor(), 10min);
}

} // namespace
} // namespace quorvex
