/*
 * Picks the address that clients are told, and lists the machine's own addresses for the case
 * where it has to be guessed. The result of MachineAddresses is meant as the last argument of
 * AdvertisedAddress, which makes no system calls itself.
 */
#include "devserver/AdvertisedAddress.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace DevServer {

namespace {

constexpr std::string_view Loopback = "127.0.0.1";

bool IsWildcard(std::string_view listen) { return listen == "0.0.0.0" || listen == "::"; }

}  // namespace

Advertised AdvertisedAddress(std::string_view listen, std::string_view advertise,
                             const std::vector<std::string>& machineAddresses) {
    if (!advertise.empty()) return {std::string(advertise), {}};
    if (!IsWildcard(listen)) return {std::string(listen), {}};
    const std::string chosen = machineAddresses.empty() ? std::string(Loopback) : machineAddresses.front();
    const std::string reach = machineAddresses.empty() ? "only this machine can log in" : "other machines reach it there";
    return {chosen, "[DevServer] listening on " + std::string(listen) + " (every interface): clients are told " + chosen +
                        ", " + reach + "; --advertise HOST names the address to tell them"};
}

std::vector<std::string> MachineAddresses() {
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    // A failed call looks like a machine without addresses, so the caller falls back to loopback.
    if (::getifaddrs(&list) != 0) return addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An interface can be listed without an address, so the null check comes before the family
        // is read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        if (!(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (::inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text)) addresses.emplace_back(text);
    }
    ::freeifaddrs(list);
    return addresses;
}

}  // namespace DevServer
