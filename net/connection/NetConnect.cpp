/*
 * Fills and tests the connect handshake against one identifier, parsed from its text constant on
 * first use and kept for later calls.
 */
#include "net/connection/NetConnect.h"

#include "net/connection/NetworkConstants.h"

namespace Net::NetConnect {

Engine::Guid BuildUUID() {
    static const Engine::Guid uuid = Engine::Guid::Parse(NetworkConstants::ConnectUUID).value();
    return uuid;
}

BodySys::NET_CONNECT Hello(const com::sorel::crypt::AESCipher::Key& key) {
    return {.connectUUID = BuildUUID(), .key = key};
}

bool IsThisBuild(const BodySys::NET_CONNECT& hello) { return hello.connectUUID == BuildUUID(); }

}  // namespace Net::NetConnect
