/*
 * Exercises host lookup through the static Engine::Dns calls. The resolver that one test installs
 * belongs to Engine::Dns rather than to the test, so that test clears it before it ends.
 */
#include "engine/platform/Dns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace DnsTestLocal {

namespace {

TEST(Dns, LocalhostResolvesToTheLoopbackAddressOnly) {
    const std::vector<std::string> addresses = Engine::Dns::GetHostAddresses("localhost");
    EXPECT_NE(std::find(addresses.begin(), addresses.end(), "127.0.0.1"), addresses.end());
    // An IPv6 address such as "::1" contains a colon and a dotted IPv4 one does not.
    for (const std::string& address : addresses) EXPECT_EQ(address.find(':'), std::string::npos) << address;
}

TEST(Dns, AnEmptyNameResolvesToNothing) { EXPECT_TRUE(Engine::Dns::GetHostAddresses("").empty()); }

TEST(Dns, AResolverReplacesTheSystemOneUntilCleared) {
    Engine::Dns::SetResolver([](std::string_view host) {
        return std::vector<std::string>{std::string(host) == "box" ? "10.0.0.7" : "0.0.0.0"};
    });
    EXPECT_EQ(Engine::Dns::GetHostAddresses("box"), std::vector<std::string>{"10.0.0.7"});
    Engine::Dns::SetResolver(nullptr);
    EXPECT_TRUE(Engine::Dns::GetHostAddresses("").empty());
}

TEST(Dns, TheHostNameIsTheMachines) { EXPECT_FALSE(Engine::Dns::GetHostName().empty()); }

}  // namespace

}  // namespace DnsTestLocal
