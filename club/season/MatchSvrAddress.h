#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Checks a match-server address that a server message names before the client connects to it:
// an ASCII host name or IPv4 address of bounded length, a port 1 to 65535, and a host on the
// allow-list. The list starts with the loopback hosts of the local server; start-up adds the
// configured game server's host and the hosts of the server list.
class MatchSvrAddress {
public:
    static constexpr std::size_t maxHostLength = 253;

    // Host names are compared without case; an empty or malformed host is not added.
    static bool AddAllowedHost(std::string_view host);
    // Back to the loopback hosts only.
    static void ResetAllowedHosts();
    static const std::vector<std::string>& allowedHosts();

    // Letters, digits and hyphens in dot-separated labels of 1 to 63 characters, no label
    // starting or ending with a hyphen; or four decimal octets 0 to 255.
    static bool IsWellFormedHost(std::string_view host);
    static bool IsAllowedHost(std::string_view host);
    // Both checks and a port above 0; a refusal is logged with the reason.
    static bool Check(std::string_view host, std::uint16_t port);
};
