#include "tests/base/net/body/BodyCases.h"

#include "base/net/body/SystemBodies.h"

#include <gtest/gtest.h>

namespace SystemBodiesTestLocal {

namespace {

using namespace Net;
using BodyCases::Case;

BodySys::NET_CONNECT Hello() {
    BodySys::NET_CONNECT hello;
    hello.connectUUID = Engine::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff").value();
    for (std::size_t i = 0; i < hello.key.size(); ++i) hello.key[i] = static_cast<std::uint8_t>(i + 1);
    return hello;
}

// The GUID in its byte layout (three groups little-endian, then the last eight bytes as written),
// one byte 0, the sixteen key bytes.
const Case<BodySys::NET_CONNECT> connect{
    "NET_CONNECT", Hello(), "33221100 5544 7766 8899aabbccddeeff 00 0102030405060708090a0b0c0d0e0f10"};
const Case<BodySys::NETCONNECT_RESULT> connectResult{"NETCONNECT_RESULT", {.token = 0x01020304, .accepted = true},
                                                     "04030201 01"};
// Three tokens and the device's time as a double.
const Case<BodySys::NET_USER_RECONNECT> reconnect{"NET_USER_RECONNECT",
                                                  {.GameToken = 1, .TokenKey = 2, .LoginToken = 3, .deviceTime = 1.0},
                                                  "01000000 02000000 03000000 000000000000f03f"};
// Result 0, an int32 nobody reads, the new user key and login token.
const Case<BodySys::NET_USER_RECONNECT_RESULT> reconnected{
    "NET_USER_RECONNECT_RESULT", {.unused = 0, .UserKey = 7, .LoginToken = 9}, "00 00000000 07000000 09000000"};
const Case<BodySys::HEART_BEAT> heartBeat{"HEART_BEAT", {.latency = 250}, "fa000000"};
const Case<BodySys::NET_RESUME_CHECK_CONNECTION> resumeCheck{
    "NET_RESUME_CHECK_CONNECTION", {.connection = BodySys::NET_RESUME_CHECK_CONNECTION::FromMatch}, "01"};
// No field at all.
const Case<BodySys::NET_RESUME_CHECK_CONNECTION_RESULT> resumed{"NET_RESUME_CHECK_CONNECTION_RESULT", {}, ""};

}  // namespace

}  // namespace SystemBodiesTestLocal
