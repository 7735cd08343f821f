#include "engine/platform/Dns.h"

#include <algorithm>
#include <arpa/inet.h>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine {

namespace {

std::mutex& ResolverMutex() {
    static std::mutex mutex;
    return mutex;
}

Dns::Resolver& CustomResolver() {
    static Dns::Resolver resolver;
    return resolver;
}

std::vector<std::string> SystemResolve(std::string_view host) {
    std::vector<std::string> addresses;
    if (host.empty()) return addresses;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;  // one entry per address instead of one per socket type
    addrinfo* found = nullptr;
    const std::string name(host);
    if (::getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0) return addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || !entry->ai_addr) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        if (!::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) continue;
        if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) addresses.emplace_back(text);
    }
    ::freeaddrinfo(found);
    return addresses;
}

}  // namespace

std::string Dns::GetHostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

std::vector<std::string> Dns::GetHostAddresses(std::string_view host) {
    Resolver custom;
    {
        std::lock_guard lock(ResolverMutex());
        custom = CustomResolver();
    }
    return custom ? custom(host) : SystemResolve(host);
}

void Dns::SetResolver(Resolver resolver) {
    std::lock_guard lock(ResolverMutex());
    CustomResolver() = std::move(resolver);
}

}  // namespace Engine
