#pragma once

#include "engine/asset/Guid.h"
#include "engine/log/Exception.h"
#include "base/net/SERVER_TYPE.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Net {

// Raised by a read past the end of a body.
class EndOfStreamException : public Engine::IOException {
public:
    [[gnu::always_inline]] explicit EndOfStreamException(
        std::source_location where = std::source_location::current())
        : Engine::IOException("Unable to read beyond the end of the stream.", where) {}
    std::string_view TypeName() const override { return "System.IO.EndOfStreamException"; }
};

// Reads one received body front to back. Reading past the end raises EndOfStreamException; a
// text whose declared length runs past the end raises Engine::ArgumentException. A handler may
// stop before the end. The reader owns a copy of the body.
class PacketRead {
public:
    // No body: server -1 and nothing to read.
    PacketRead() = default;
    PacketRead(SERVER_TYPE serverType, std::uint16_t packetType, std::vector<std::uint8_t> body);

    std::uint16_t GetPacketType() const { return packetType_; }
    int GetServerType() const { return serverType_; }

    bool ReadBoolean();  // any non-zero byte is true
    std::uint8_t ReadByte();
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    Engine::Guid ReadGuid();
    // u16 byte count, then UTF-16LE; returned as UTF-8 (unpaired halves become U+FFFD).
    std::string ReadString();
    // u16 count, then ASCII bytes; a byte above 0x7F reads as '?'.
    std::string ReadStringA();
    // n bytes of UTF-16LE, cut at the first NUL and trimmed of white space at both ends.
    std::string ReadFixedString(int n);
    std::vector<std::uint8_t> ReadBytes(int n);

    std::size_t Remaining() const { return body_.size() - position_; }

private:
    std::span<const std::uint8_t> Take(std::size_t count);
    std::span<const std::uint8_t> TakeText(std::size_t count);
    template <class T>
    T Get();

    std::uint16_t packetType_ = 0;
    int serverType_ = -1;
    std::vector<std::uint8_t> body_;
    std::size_t position_ = 0;
};

}  // namespace Net
