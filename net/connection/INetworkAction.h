#pragma once

#include "base/net/SERVER_TYPE.h"

#include <string>

// The application's reactions to network events, handed to the pump at its first
// initialisation. The application object that implements them lives for the whole run.
class INetworkAction {
public:
    virtual ~INetworkAction() = default;

    virtual void OnReStart() = 0;
    virtual void OnBreakGamePlay() = 0;
    virtual void OnConnectFail(Net::SERVER_TYPE err_svr) = 0;
    virtual void OnDisconnect(Net::SERVER_TYPE err_svr) = 0;
    virtual void OnReconnected() = 0;
    virtual void OnPacketLock() = 0;
    virtual void OnException(const std::string& msg) = 0;
};
