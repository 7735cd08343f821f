#include "tests/base/net/body/BodyCases.h"

#include "base/net/body/AccountBodies.h"

#include <gtest/gtest.h>

namespace AccountBodiesTestLocal {

namespace {

using namespace Net;
using BodyCases::Case;

const Body::R_ACCOUNT_LOGIN Login{.userID = "ab", .version = "1.0", .deviceName = "pc", .market = 1, .language = 2,
                                  .pushOption = 0, .deviceTime = 1.0};

// Three ASCII texts (u16 count, one byte each), three int32, a double.
const Case<Body::R_ACCOUNT_LOGIN> login{"R_ACCOUNT_LOGIN", Login,
                                       "0200 6162  0300 312e30  0200 7063  01000000 02000000 00000000 000000000000f03f"};
// The match server's form appends the match uid.
const Case<BodyAx::R_ACCOUNT_LOGIN> matchLogin{
    "AX R_ACCOUNT_LOGIN", {Login, 0x01020304},
    "0200 6162  0300 312e30  0200 7063  01000000 02000000 00000000 000000000000f03f 04030201"};
// A new account: code 4, user key, the address as UTF-16 text, port, token.
const Case<Body::A_ACCOUNT_LOGIN> newAccount{
    "A_ACCOUNT_LOGIN new", {.code = 4, .userKey = 7, .address = "h", .port = 9000, .loginToken = -1},
    "04 07000000 0200 6800 2823 ffffffff"};
// A refusal carries its code alone.
Body::A_ACCOUNT_LOGIN Refusal(std::uint8_t code) {
    Body::A_ACCOUNT_LOGIN answer;
    answer.code = code;
    return answer;
}
const Case<Body::A_ACCOUNT_LOGIN> refused{"A_ACCOUNT_LOGIN refused", Refusal(2), "02"};

const Case<Body::R_ACCOUNT_CREATE> create{"R_ACCOUNT_CREATE", {.teamGroupTID = 3}, "03000000"};
// The result byte alone.
const Case<Body::A_ACCOUNT_CREATE> created{"A_ACCOUNT_CREATE", {}, "00"};
// No result byte: the logout type is the whole body.
const Case<Body::E_ACCOUNT_LOGOUT> logout{"E_ACCOUNT_LOGOUT", {.logoutType = 1}, "01"};
const Case<Body::N_DISCONNECT> disconnect{"N_DISCONNECT", {}, ""};
// The name as UTF-16 text.
const Case<Body::R_USER_NAME> userName{"R_USER_NAME", {.name = "Aces"}, "0800 41006300 65007300"};
// Result byte, the name, cash 50 before gold 1200, the change count.
const Case<Body::A_USER_NAME> userNameAnswer{"A_USER_NAME", {.name = "Aces", .cash = 50, .gold = 1200, .nameChangeCount = 2},
                                             "00 0800 41006300 65007300 32000000 b0040000 02000000"};
// Commands and replies travel as ASCII texts.
const Case<Body::R_CHEAT> cheat{"R_CHEAT", {.command = "/gold 5"}, "0700 2f676f6c642035"};
const Case<Body::A_CHEAT> cheatReply{"A_CHEAT", {.reply = "gold 5"}, "00 0600 676f6c642035"};

TEST(AccountBodies, ATextLongerThanItsCountCanHoldIsRefused) {
    Body::R_ACCOUNT_LOGIN request = Login;
    request.deviceName.assign(70000, 'x');
    PacketWriter writer(NumberOf<Body::R_ACCOUNT_LOGIN>());
    request.Write(writer);
    EXPECT_TRUE(writer.IsRefused());
}

}  // namespace

}  // namespace AccountBodiesTestLocal
