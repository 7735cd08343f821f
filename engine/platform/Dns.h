#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Name resolution for the device's own address. Resolution blocks the caller while the system
// resolver answers (the hosts file for local names).
class Dns {
public:
    using Resolver = std::function<std::vector<std::string>(std::string_view host)>;

    // The machine's host name; empty when the system gives none.
    static std::string GetHostName();
    // The IPv4 addresses of a host in dotted form, in the resolver's order, without repeats;
    // empty when the name does not resolve (an empty name included).
    static std::vector<std::string> GetHostAddresses(std::string_view host);

    // Tests replace the system resolver; an empty resolver restores it.
    static void SetResolver(Resolver resolver);
};

}  // namespace Engine
