#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A server-list record with a chosen entry; nothing in the client makes or reads one yet.
class ServerConfig {
public:
    struct ServerData {
        bool IsValid() const { return !serverAddress.empty() && !serverPort.empty(); }

        std::string type;
        std::string serverAddress;
        std::string serverPort;
    };

    // The first entry of that name.
    const ServerData* GetServer(std::string_view name) const;
    // The cached chosen entry, else the first named selectedConfig (then cached).
    const ServerData* GetServer();
    std::optional<std::string> GetServerIP();
    // The chosen entry's port read as an unsigned 16-bit number; 0 without one or when unreadable.
    std::uint16_t GetServerPort();

    std::string selectedConfig;
    std::vector<ServerData> serverList;

private:
    std::optional<std::size_t> chosen_;
};
