#pragma once

#include "net/connection/INetworkAction.h"

class NetworkManager;

// The application's reactions to network events: the reconnection overlay for a lost server,
// the break scene for a failed connect or a stuck request, a message box for a failed handler,
// and the login or lobby scene after a failed or successful reconnection. Holds only the
// manager whose overlay touches reconnect; the login scene makes one per network start.
class AppNetwork : public INetworkAction {
public:
    explicit AppNetwork(NetworkManager& network) : network_(network) {}

    void OnReStart() override;
    void OnBreakGamePlay() override;
    void OnConnectFail(Net::SERVER_TYPE err_svr) override;
    void OnDisconnect(Net::SERVER_TYPE err_svr) override;
    void OnReconnected() override;
    void OnPacketLock() override;
    void OnException(const std::string& msg) override;

private:
    NetworkManager& network_;
};
