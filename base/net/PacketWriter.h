#pragma once

#include "base/net/PACKET_ENCRYPT_TYPE.h"
#include "base/net/PacketSink.h"
#include "base/net/SERVER_TYPE.h"
#include "engine/asset/Guid.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Net {

// Writes one message body as little-endian primitives with no tags or padding. It writes into a
// buffer it is handed (the connection owner's shared send buffer, rewound here: one body at a
// time) or into one of its own. A value that cannot be written faithfully (a text over 65,535
// bytes) is refused: nothing of it is written, and the writer stays `IsRefused`, so its owner
// sends nothing and the codec answers `Failed`.
class PacketWriter {
public:
    PacketWriter(std::vector<std::uint8_t>& stream, std::uint16_t packetType,
                 PACKET_ENCRYPT_TYPE eNC = PACKET_ENCRYPT_TYPE::pET_NONE);
    // A body for a sink's queues (the network manager's), on its shared send buffer.
    PacketWriter(std::vector<std::uint8_t>& stream, PacketSink& sink, std::uint16_t packetType,
                 PACKET_ENCRYPT_TYPE eNC);
    explicit PacketWriter(std::uint16_t packetType, PACKET_ENCRYPT_TYPE eNC = PACKET_ENCRYPT_TYPE::pET_NONE,
                          std::size_t bufferSize = 256);
    PacketWriter(const PacketWriter&) = delete;
    PacketWriter& operator=(const PacketWriter&) = delete;

    void Serialize(bool value);
    void Serialize(std::uint8_t value);
    void Serialize(std::int16_t value);
    void Serialize(std::uint16_t value);
    void Serialize(std::int32_t value);
    void Serialize(std::uint32_t value);
    void Serialize(std::int64_t value);
    void Serialize(float value);
    void Serialize(double value);
    void Serialize(const Engine::Guid& value);
    // u16 byte count (two per UTF-16 code unit), then UTF-16LE.
    void Serialize(std::string_view text);
    void Serialize(const char* text) { Serialize(std::string_view(text)); }
    // u16 count, then one byte per character, '?' for a character outside ASCII.
    void SerializeA(std::string_view text);

    std::uint16_t _pType() const { return packetType_; }
    void _pType(std::uint16_t packetType) { packetType_ = packetType; }
    PACKET_ENCRYPT_TYPE _pEnc() const { return eNC_; }
    void _pEnc(PACKET_ENCRYPT_TYPE eNC) { eNC_ = eNC; }
    void _HeaderEx(std::uint16_t packetType, PACKET_ENCRYPT_TYPE eNC) {
        packetType_ = packetType;
        eNC_ = eNC;
    }

    // Queues the body for the game server (Ex) or the match server (Ax), as a system message
    // or a user one. False, logged, without a sink, for a refused field or a body too large.
    bool SendPacketEx(bool bSystem) const;
    bool SendPacketAx(bool bSystem) const;

    // Marks the body unsendable for a value that cannot travel (a list over its count's range);
    // logged with what was refused.
    void Refuse(std::string_view what);

    // The plain body written so far; valid until the buffer is written again.
    std::span<const std::uint8_t> Body() const { return *stream_; }
    bool IsRefused() const { return refused_; }

private:
    bool Send(SERVER_TYPE server, bool bSystem) const;
    template <class T>
    void Put(T value);
    void PutBytes(std::span<const std::uint8_t> bytes);

    std::vector<std::uint8_t> own_;
    std::vector<std::uint8_t>* stream_;
    PacketSink* sink_ = nullptr;
    std::uint16_t packetType_ = 0;
    PACKET_ENCRYPT_TYPE eNC_ = PACKET_ENCRYPT_TYPE::pET_NONE;
    bool refused_ = false;
};

}  // namespace Net
