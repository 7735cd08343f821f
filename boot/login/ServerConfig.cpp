/*
 * Finds server entries by name and reads the chosen one's address and port, both through the
 * non-const GetServer, which remembers its choice.
 */
#include "boot/login/ServerConfig.h"

#include <charconv>

const ServerConfig::ServerData* ServerConfig::GetServer(std::string_view name) const {
    for (const ServerData& entry : serverList) {
        if (entry.type == name) return &entry;
    }
    return nullptr;
}

const ServerConfig::ServerData* ServerConfig::GetServer() {
    // An index is kept, not a pointer, because serverList is public and may reallocate; an index
    // past the end is dropped and the entry searched anew.
    if (chosen_ && *chosen_ < serverList.size()) return &serverList[*chosen_];
    chosen_.reset();
    for (std::size_t i = 0; i < serverList.size(); ++i) {
        if (serverList[i].type == selectedConfig) {
            chosen_ = i;
            return &serverList[i];
        }
    }
    return nullptr;
}

std::optional<std::string> ServerConfig::GetServerIP() {
    const ServerData* server = GetServer();
    if (!server) return std::nullopt;
    return server->serverAddress;
}

std::uint16_t ServerConfig::GetServerPort() {
    const ServerData* server = GetServer();
    if (!server) return 0;
    std::uint16_t port = 0;
    const char* begin = server->serverPort.data();
    const char* end = begin + server->serverPort.size();
    const auto [ptr, ec] = std::from_chars(begin, end, port);
    // The whole text must be a number that fits: "8080x" and "70000" both give 0.
    return ec == std::errc() && ptr == end ? port : 0;
}
