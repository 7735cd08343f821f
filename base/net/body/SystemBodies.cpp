/*
 * Reads and writes the connection-level messages in wire order. NET_CONNECT is handled by hand,
 * for its constant byte and raw key. The others hand the field list made by VESK_FIELDS to
 * ReadTied and WriteTied, so that list alone sets their order both ways.
 */
#include "base/net/body/SystemBodies.h"

#include "base/net/body/BodyFields.h"

#include <algorithm>

namespace Net::BodySys {

void NET_CONNECT::Read(PacketRead& reader) {
    connectUUID = reader.ReadGuid();
    reader.ReadByte();  // always 0
    // The length comes from the array, 16, as does the loop in Write, so no count is sent before
    // the key.
    const std::vector<std::uint8_t> bytes = reader.ReadBytes(static_cast<int>(key.size()));
    std::copy(bytes.begin(), bytes.end(), key.begin());
}

void NET_CONNECT::Write(PacketWriter& writer) const {
    writer.Serialize(connectUUID);
    writer.Serialize(std::uint8_t{0});
    for (const std::uint8_t b : key) writer.Serialize(b);
}

void NETCONNECT_RESULT::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void NETCONNECT_RESULT::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void NET_USER_RECONNECT::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void NET_USER_RECONNECT::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void NET_USER_RECONNECT_RESULT::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void NET_USER_RECONNECT_RESULT::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void HEART_BEAT::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void HEART_BEAT::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void NET_RESUME_CHECK_CONNECTION::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void NET_RESUME_CHECK_CONNECTION::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

}  // namespace Net::BodySys
