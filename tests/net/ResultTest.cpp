/*
 * Checks how a network result judges its server and client halves, and which message name it
 * builds from a server type and a message number; both tests walk a table of cases and need no
 * connection.
 */
#include "net/Result.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Net::Result;
using Net::SERVER_TYPE;

TEST(NetResult, TheCodesSayWhatSucceeded) {
    struct Case {
        const char* what;
        Result result;
        bool ok;
        bool serverOK;
        bool clientOK;
    };
    // The two halves fail apart: Failed and Locked leave the server half good, code 3 leaves the
    // client half good, and either kind makes isOK false.
    const Case cases[] = {
        {"OK", Result::OK, true, true, true},
        {"Failed", Result::Failed, false, true, false},
        {"Locked", Result::Locked, false, true, false},
        {"server code 3", Result(SERVER_TYPE::GSERVER, 7201, 3, 0), false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result.isOK(), c.ok);
        EXPECT_EQ(c.result.isServerOK(), c.serverOK);
        EXPECT_EQ(c.result.isClientOK(), c.clientOK);
    }
    EXPECT_EQ(Result::Failed.client(), 0xFFFF);
    EXPECT_EQ(Result::Locked.client(), 0xFFFE);
}

TEST(NetResult, PacketNameQualifiesTheMessageByItsServer) {
    struct Case {
        Result result;
        std::string name;
    };
    // One number can name two messages: 10001 is A_CHEAT for GSERVER but R_ACCOUNT_LOGIN for
    // ASERVER. A number without a name, 7015, keeps its digits.
    const Case cases[] = {
        {Result::OK, "PROTOCOL_TYPE.-1"},
        {Result(SERVER_TYPE::GSERVER, 7201, 0, 0), "PROTOCOL_TYPE.A_PLAYER_LOCK"},
        {Result(SERVER_TYPE::GSERVER, 10001, 0, 0), "PROTOCOL_TYPE.A_CHEAT"},
        {Result(SERVER_TYPE::GSERVER, 7015, 0, 0), "PROTOCOL_TYPE.7015"},
        {Result(SERVER_TYPE::ASERVER, 10001, 0, 0), "PROTOCOL_TYPE_AX.R_ACCOUNT_LOGIN"},
        {Result(SERVER_TYPE::ASERVER, 10072, 0, 0), "PROTOCOL_TYPE_AX.NOT_USED_10044"},
        {Result(SERVER_TYPE::SERVER_MAX, 7201, 0, 0), "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result.packetName(), c.name);
}

}  // namespace
