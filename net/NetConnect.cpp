/*
 * Writes and reads the two handshake bodies field by field. Each Read takes the fields in the
 * order its Write puts them, with no tags between, so the two must change together.
 */
#include "net/NetConnect.h"

#include "net/NetworkConstants.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"

#include <algorithm>

namespace Net {

Engine::Guid NetConnect::BuildUUID() {
    // Parsed on the first call only; later calls return the same value.
    static const Engine::Guid uuid = Engine::Guid::Parse(NetworkConstants::ConnectUUID).value();
    return uuid;
}

void NetConnect::Write(PacketWriter& writer, const com::sorel::crypt::AESCipher::Key& key) {
    writer.Serialize(BuildUUID());
    writer.Serialize(std::uint8_t{0});
    for (std::uint8_t b : key) writer.Serialize(b);
}

NetConnect NetConnect::Read(PacketRead& reader) {
    NetConnect out;
    out.connectUUID = reader.ReadGuid();
    // Steps over the byte between identifier and key without checking it; otherwise the key would
    // start one byte early.
    reader.ReadByte();
    const auto key = reader.ReadBytes(static_cast<int>(out.key.size()));
    std::copy(key.begin(), key.end(), out.key.begin());
    return out;
}

void NetConnectResult::Write(PacketWriter& writer) const {
    writer.Serialize(token);
    writer.Serialize(accepted);
}

NetConnectResult NetConnectResult::Read(PacketRead& reader) {
    NetConnectResult out;
    out.token = reader.ReadInt32();
    out.accepted = reader.ReadBoolean();
    return out;
}

}  // namespace Net
