#pragma once

#include <cstdint>
#include <string>

namespace CFG {

// The remote common configuration, as the login's configuration step reads it.
struct CommonData {
    enum class Service { SERVICE = 0, FORCEUPDATE = 1, RECOMMENDUPDATE = 2 };

    std::string svrJsonName;
    std::string whitelistJsonName;
    std::string marketJsonName;
    std::string maintanceJsonName;
    bool maintance = false;
    Service service = Service::SERVICE;
    std::string platform;
    bool patchMode = false;
    // How long a connect to the game server may take, handshake included, before it counts as
    // failed ("connectTimeout", whole seconds from 1 to 60).
    static constexpr int DefaultConnectTimeout = 5;
    int connectTimeout = DefaultConnectTimeout;
};

// The game server's address, from the server list.
struct SvrData {
    std::string address;
    uint16_t port = 0;
};

}  // namespace CFG
