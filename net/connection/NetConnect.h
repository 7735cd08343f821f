#pragma once

#include "base/net/body/SystemBodies.h"
#include "engine/asset/Guid.h"
#include "net/connection/AESCipher.h"

// The connect handshake of this build: the first message of every connection names the build's
// connect identifier, which both peers must share.
namespace Net::NetConnect {

// NetworkConstants::ConnectUUID as a GUID.
Engine::Guid BuildUUID();
// The handshake of a connection with this key.
BodySys::NET_CONNECT Hello(const com::sorel::crypt::AESCipher::Key& key);
bool IsThisBuild(const BodySys::NET_CONNECT& hello);

}  // namespace Net::NetConnect
