/*
 * Holds the last known network status and runs the check that sets it. A check posts to the
 * server, polls for the response once a frame, passes the result to NetworkManager, and books the
 * next check through Resetni.
 */
#include "core/NetworkManager.h"

#include "core/GV.h"
#include "platform/Errors.h"
#include "platform/Platform.h"

namespace quorvex {

namespace {

/// Counts a check that ends before its answer, by a failure or by being stopped, as no connection.
class UnfinishedCheck {
public:
    UnfinishedCheck() = default;
    UnfinishedCheck(const UnfinishedCheck&) = delete;
    UnfinishedCheck& operator=(const UnfinishedCheck&) = delete;
    // Runs also when a stopped routine is destroyed at a co_await, which no code after the loop
    // could notice.
    ~UnfinishedCheck() {
        if (!finished)
            Attempt([] { NetworkManager::Instance().SetNetworkStatus(NetworkStatusCode::NOT_CONNECTED); });
    }

    bool finished = false;
};

} // namespace

void NetworkManager::SetNetworkStatus(NetworkStatusCode status) {
    // A repeated status is dropped, so listeners hear of changes only.
    if (status == NetworkStatusCode::UNKNOWN || status == networkStatus)
        return;
    networkStatus = status;
    Hub().NetworkChanged(status);
}

void NetworkManager::ForceNetworkRecheck() {
    NetworkManagerGO::Instance().ForceRecheck();
}

void NetworkManagerGO::SpustiToZase() {
    rutiny.Add(StartRoutine(NetworkCheck()));
}

void NetworkManagerGO::Resetni() {
    // The wait goes into the same list as the checks, so StopAll ends the cycle in either phase.
    rutiny.Add(After(GV::Wait60S, [this] { SpustiToZase(); }));
}

Routine NetworkManagerGO::NetworkCheck() {
    // Made before the request, so that an exception while sending counts as well.
    UnfinishedCheck check;
    const auto request = Device().http.PostForm(server.host + "/w/games/internetverifier.php", {{"game", "QRX"}});
    std::optional<HttpRequest::Response> response;
    while (!(response = request->Poll()))
        co_await nextFrame;

    if (response->Failed())
        NetworkManager::Instance().SetNetworkStatus(NetworkStatusCode::NOT_CONNECTED);
    else if (response->body == server.expectedAnswer)
        NetworkManager::Instance().SetNetworkStatus(NetworkStatusCode::CONNECTED);
    check.finished = true;
    Resetni();
}

} // namespace quorvex
