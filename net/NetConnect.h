#pragma once

#include "engine/asset/Guid.h"
#include "net/AESCipher.h"

namespace Net {

class PacketRead;
class PacketWriter;

// The connect handshake's body, the first message of every connection, sent plain: the build's
// connect identifier, one byte 0, and the connection's AES key in clear (the peer expects it so).
struct NetConnect {
    Engine::Guid connectUUID;
    com::sorel::crypt::AESCipher::Key key{};

    // NetworkConstants::ConnectUUID as a GUID.
    static Engine::Guid BuildUUID();
    static void Write(PacketWriter& writer, const com::sorel::crypt::AESCipher::Key& key);
    // Raises EndOfStreamException for a short body.
    static NetConnect Read(PacketRead& reader);

    bool IsThisBuild() const { return connectUUID == BuildUUID(); }
};

// The server's answer: the connection's token and whether it is accepted.
struct NetConnectResult {
    std::int32_t token = 0;
    bool accepted = false;

    void Write(PacketWriter& writer) const;
    static NetConnectResult Read(PacketRead& reader);
};

}  // namespace Net
