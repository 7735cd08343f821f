/*
 * Holds the shared case list and the hex helpers behind BodyCases.h, then tests the message
 * catalogue against them. Case objects add their records to All() while the program starts, and
 * the tests walk that list afterwards. Coverage is checked in two steps: enum members that NoBody
 * leaves out are looked up among the types of Net::AllBodies, and those types are looked up among
 * the registered cases. Both steps compare pairs of server and number, since a number is counted
 * per server.
 */
#include "tests/base/net/body/BodyCases.h"

#include "base/EnumNames.h"
#include "base/net/body/Catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace BodyCases {

// The list is a local static, so the first Case to register builds it. Cases are namespace-scope
// objects of several source files, whose order of construction is not fixed; a plain global vector
// might not exist yet when one of them pushes.
std::vector<Record>& All() {
    static std::vector<Record> cases;
    return cases;
}

std::vector<std::uint8_t> Hex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    // -1 means that no first digit is waiting. It cannot be 0, because 0 is a valid digit: "0b"
    // stores high = 0, then pushes 0 * 16 + 11 = 11.
    int high = -1;
    for (const char c : text) {
        if (c == ' ') continue;
        const int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        // Case calls Hex while static objects are built, so a mistyped layout there ends the
        // program before a test runs.
        if (digit < 0) throw std::invalid_argument(std::string("not a hex digit: ") + c);
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    // A digit still waiting here is half a byte, as in "030".
    if (high >= 0) throw std::invalid_argument("an odd number of hex digits");
    return bytes;
}

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t b : bytes) {
        if (!text.empty()) text += ' ';
        // High half first: 0x4e gives 4, then 14, which is 'e'.
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

}  // namespace BodyCases

namespace {

using Key = std::pair<Net::SERVER_TYPE, std::uint16_t>;

// Members that are no message: the block markers; the numbers that nothing in this client or its
// server sends or handles, so no layout of theirs is known; and the match server's results and
// lists that only a reader no dispatch reaches reads (one side only, nothing to keep in step).
const std::set<std::string> NoBody = {
    "PROTOCOL_TYPE.PROTOCOL_BEGIN",
    "PROTOCOL_TYPE.PROTOCOL_GAMESERVER_BEGIN",
    "PROTOCOL_TYPE.PROTOCOL_END",
    "PROTOCOL_TYPE_AX.PROTOCOL_BEGIN",
    "PROTOCOL_TYPE_AX.VERSUS_MAX",
    "PROTOCOL_SYSTEM.PROTOCOL_SYSTEM_BEGIN",
    "PROTOCOL_SYSTEM.PROTOCOL_SYSTEM_END",

    "PROTOCOL_TYPE.R_ACCOUNT_INFO",
    "PROTOCOL_TYPE.A_ACCOUNT_INFO",
    "PROTOCOL_SYSTEM.NET_SERVER_CONNECT",
    "PROTOCOL_SYSTEM.NET_SERVER_CONNECT_RESULT",
    "PROTOCOL_SYSTEM.PTEST",
    "PROTOCOL_TYPE_AX.E_USER_STATUS",
    "PROTOCOL_TYPE_AX.R_USER_JOIN",
    "PROTOCOL_TYPE_AX.E_NETWORKMATCH_LOAD_USERLINEUP_DATA",
    "PROTOCOL_TYPE_AX.R_NETWORKMATCH_LOAD_USERLINEUP_DATA",
    "PROTOCOL_TYPE_AX.A_NETWORKMATCH_LOAD_USERLINEUP_DATA",
    "PROTOCOL_TYPE_AX.R_MATCHROOM_GAME_CHANGE",
    "PROTOCOL_TYPE_AX.A_MATCHROOM_GAME_CHANGE",
    "PROTOCOL_TYPE_AX.E_MATCHROOM_GAME_CHANGE",
    "PROTOCOL_TYPE_AX.R_MATCHROOM_USER_CHANGE",
    "PROTOCOL_TYPE_AX.A_MATCHROOM_USER_CHANGE",
    "PROTOCOL_TYPE_AX.E_MATCHROOM_USER_CHANGE",
    "PROTOCOL_TYPE_AX.R_MATCHROOM_HOME_AWAY_CHANGE",
    "PROTOCOL_TYPE_AX.A_MATCHROOM_HOME_AWAY_CHANGE",
    "PROTOCOL_TYPE_AX.E_MATCHROOM_HOME_AWAY_CHANGE",
    "PROTOCOL_TYPE_AX.R_MATCHROOM_READY",
    "PROTOCOL_TYPE_AX.A_MATCHROOM_READY",
    "PROTOCOL_TYPE_AX.E_MATCHROOM_READY",
    "PROTOCOL_TYPE_AX.R_MATCHROOM_EXPEL",
    "PROTOCOL_TYPE_AX.A_MATCHROOM_EXPEL",
    "PROTOCOL_TYPE_AX.E_MATCHROOM_EXPEL",
    "PROTOCOL_TYPE_AX.R_MATCHROOM_DESTROY",
    "PROTOCOL_TYPE_AX.A_MATCHROOM_DESTROY",
    "PROTOCOL_TYPE_AX.E_MATCHROOM_DESTROY",
    "PROTOCOL_TYPE_AX.N_MATCH_BUFFITEM",
    "PROTOCOL_TYPE_AX.E_MATCH_TURNEND",
    "PROTOCOL_TYPE_AX.N_MATCH_LEAD",
    "PROTOCOL_TYPE_AX.E_MATCH_LEAD",
    "PROTOCOL_TYPE_AX.NOT_USED_10044",
    "PROTOCOL_TYPE_AX.NOT_USED_10045",
    "PROTOCOL_TYPE_AX.R_BUY_VERSUS_BUFF",
    "PROTOCOL_TYPE_AX.A_BUY_VERSUS_BUFF",

    "PROTOCOL_TYPE_AX.A_USER_JOIN",
    "PROTOCOL_TYPE_AX.E_NETWORKMATCH_MATCH_ENTER",
    "PROTOCOL_TYPE_AX.E_MATCH_GAME_RESULT",
};

// Gives the numbers that need a body type, with a name for the failure message. NoBody is matched
// by the text "ENUM.MEMBER", so a renamed member stops matching its entry and is asked for a body
// again. If two members of an enum share a number, emplace keeps the first name.
std::map<Key, std::string> MessageNumbers() {
    std::map<Key, std::string> numbers;
    const auto add = [&](Net::SERVER_TYPE server, auto member, const char* type) {
        const std::string name = std::string(type) + "." + std::string(EnumName(member));
        if (!NoBody.contains(name)) numbers.emplace(Key{server, static_cast<std::uint16_t>(member)}, name);
    };
    for (const auto m : EnumValues<Net::PROTOCOL_TYPE>()) add(Net::SERVER_TYPE::GSERVER, m, "PROTOCOL_TYPE");
    for (const auto m : EnumValues<Net::PROTOCOL_TYPE_AX>()) add(Net::SERVER_TYPE::ASERVER, m, "PROTOCOL_TYPE_AX");
    // System messages are filed under SERVER_MAX, the value Check replaces with GSERVER when it
    // builds a reader.
    for (const auto m : EnumValues<PROTOCOL_SYSTEM>()) add(Net::SERVER_TYPE::SERVER_MAX, m, "PROTOCOL_SYSTEM");
    return numbers;
}

// The first layout of every message; a second layout of a number is checked by its own cases.
std::set<Key> BodyTypes() {
    std::set<Key> types;
    Net::ForEachBody(Net::AllBodies{}, [&]<class B>() {
        // Has to come before the insert: a second layout repeats a number and would be reported as
        // a duplicate type.
        if (Net::IsSecondLayout<B>()) return;
        EXPECT_TRUE(types.insert({B::Server, Net::NumberOf<B>()}).second) << "two body types for message " << Net::NumberOf<B>();
    });
    return types;
}

TEST(BodyCatalogue, EveryMessageHasOneBodyTypeAndEveryBodyTypeACase) {
    const std::set<Key> types = BodyTypes();
    for (const auto& [key, name] : MessageNumbers()) EXPECT_TRUE(types.contains(key)) << name << " has no body type";
    std::set<Key> cased;
    // Several cases of one message, such as "R_PLAYER_LOCK one" and "R_PLAYER_LOCK none", fall
    // together into one key.
    for (const BodyCases::Record& c : BodyCases::All()) cased.insert({c.server, c.number});
    for (const Key& key : types) EXPECT_TRUE(cased.contains(key)) << "message " << key.second << " has no layout case";
}

TEST(BodyCatalogue, EveryBodyWritesItsLayoutAndReadsItBack) {
    for (const BodyCases::Record& c : BodyCases::All()) {
        SCOPED_TRACE(c.name);
        // check returns an empty string on success and a description otherwise, so the failure
        // prints what differed, with the case name from the trace. The loop then goes on to the
        // next case.
        EXPECT_EQ(c.check(), "");
    }
}

TEST(BodyCatalogue, ADispatchByNumberFindsTheBodyType) {
    bool found = false;
    EXPECT_TRUE(Net::VisitBody(Net::AllBodies{}, Net::SERVER_TYPE::GSERVER,
                               static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::R_ACCOUNT_LOGIN),
                               [&]<class B>() { found = std::is_same_v<B, Net::Body::R_ACCOUNT_LOGIN>; }));
    // VisitBody returning true shows only that some type was visited; found shows that it was the
    // login request.
    EXPECT_TRUE(found);
    // Number 1 stands for a game server number without a body type: the visit has to report false.
    EXPECT_FALSE(Net::VisitBody(Net::AllBodies{}, Net::SERVER_TYPE::GSERVER, 1, [&]<class B>() {}));
}

}  // namespace
