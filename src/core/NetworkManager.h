#pragma once

#include "core/EventManager.h"
#include "platform/engine/Component.h"

namespace quorvex {

/// Whether the game's server could be reached when it was last asked.
class NetworkManager : public Singleton<NetworkManager> {
public:
    using NetworkStatusCode = quorvex::NetworkStatusCode;

    NetworkStatusCode NetworkStatus() const { return networkStatus; }
    /// Announces a change on the hub; `UNKNOWN` is ignored.
    void SetNetworkStatus(NetworkStatusCode status);

    /// The check is dormant, so this asks nothing of the network.
    void ForceNetworkRecheck();

private:
    NetworkStatusCode networkStatus = NetworkStatusCode::NOT_CONNECTED;
};

/// Once started, asks the game's server every minute whether it can be reached. Nothing in the game starts it.
class NetworkManagerGO : public Component, public ComponentSingleton<NetworkManagerGO> {
public:
    struct Server {
        /// With its scheme, as in "https://example.org".
        std::string host;
        std::string expectedAnswer;
    };

    explicit NetworkManagerGO(Server server) : server(std::move(server)) {}

    /// Checks now, or in a minute, and every minute from then on.
    void SpustiToZase();
    void Resetni();
    void ResetniRutiny() { rutiny.StopAll(); }
    void ForceRecheck() {}

private:
    void OnDisable() override { ResetniRutiny(); }

    Routine NetworkCheck();

    Server server;
    RoutineList rutiny;
};

} // namespace quorvex
