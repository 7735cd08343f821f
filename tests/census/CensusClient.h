#pragma once

#include "devserver/LocalServer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Census {

// The client headless in this process, as `vesk` runs it: the engine's scene list, the logo
// scene first, the login through configuration and patching, and the local server on loopback
// with the sample club for the account the device already holds.
class CensusClient {
public:
    // `folder` holds the device's persistent state and the server's data; it is made afresh.
    explicit CensusClient(std::filesystem::path folder);
    ~CensusClient();
    CensusClient(const CensusClient&) = delete;
    CensusClient& operator=(const CensusClient&) = delete;

    // Runs frames until the condition holds, waiting briefly for the network between them;
    // false once `seconds` of wall time have passed.
    static bool RunUntil(const std::function<bool()>& done, double seconds = 30.0);
    // Frames until the client has nothing pending: no request waiting for its answer and no
    // answer waiting for the pump, then a few more for the layout.
    static bool Settle(double seconds = 30.0);

    const DevServer::LocalServer& server() const { return *server_; }

    static constexpr std::string_view AccountId = "CENSUS0000000000000000000000000001";

private:
    std::filesystem::path folder_;
    std::unique_ptr<DevServer::LocalServer> server_;
};

}  // namespace Census
