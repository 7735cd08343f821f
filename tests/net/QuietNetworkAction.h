#pragma once

#include "net/connection/INetworkAction.h"

#include <string>

namespace NetTest {

// A network reaction that does nothing: for screens and scenes whose tests watch other things.
class QuietNetworkAction : public INetworkAction {
public:
    void OnReStart() override {}
    void OnBreakGamePlay() override {}
    void OnConnectFail(Net::SERVER_TYPE) override {}
    void OnDisconnect(Net::SERVER_TYPE) override {}
    void OnReconnected() override {}
    void OnPacketLock() override {}
    void OnException(const std::string&) override {}
};

}  // namespace NetTest
