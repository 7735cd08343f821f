#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace DevServer {

// The address clients are told to reach the server at (the configuration's base address, the
// game server in the server list and the login answer, the match server in the season's answer).
struct Advertised {
    std::string address;
    std::string warning;  // empty unless the address had to be guessed
};

// The one given (`--advertise`), else the bound one. A wildcard binding (every interface) names no
// address a client can reach: the machine's first non-loopback address stands in for it, or
// loopback when it has none, with a warning that says so.
Advertised AdvertisedAddress(std::string_view listen, std::string_view advertise,
                             const std::vector<std::string>& machineAddresses);

// The machine's IPv4 addresses that are up and not loopback, in the system's order.
std::vector<std::string> MachineAddresses();

}  // namespace DevServer
