/*
 * Builds a message body by appending little-endian fields to a vector, then hands it to a sink
 * with its message number and encryption type. stream_ points either at a caller's buffer or at
 * own_, so the write path is the same for both. A text too long for its u16 count, or a call to
 * Refuse, sets refused_, which nothing here clears and Send checks before queueing. Fields written
 * after a refusal are still appended, so Body() alone does not show that the message is
 * incomplete.
 */
#include "base/net/PacketWriter.h"

#include "base/Format.h"
#include "base/text/Utf16.h"
#include "engine/log/Debug.h"

#include <bit>
#include <limits>
#include <string>

namespace Net {

PacketWriter::PacketWriter(std::vector<std::uint8_t>& stream, std::uint16_t packetType, PACKET_ENCRYPT_TYPE eNC)
    : stream_(&stream), packetType_(packetType), eNC_(eNC) {
    // Starting a writer discards whatever the buffer held, so a second writer on the same buffer
    // wipes the first one's body.
    stream_->clear();
}

PacketWriter::PacketWriter(std::vector<std::uint8_t>& stream, PacketSink& sink, std::uint16_t packetType,
                           PACKET_ENCRYPT_TYPE eNC)
    : stream_(&stream), sink_(&sink), packetType_(packetType), eNC_(eNC) {
    stream_->clear();
}

bool PacketWriter::SendPacketEx(bool bSystem) const { return Send(SERVER_TYPE::GSERVER, bSystem); }
bool PacketWriter::SendPacketAx(bool bSystem) const { return Send(SERVER_TYPE::ASERVER, bSystem); }

bool PacketWriter::Send(SERVER_TYPE server, bool bSystem) const {
    // Only the constructor that takes a sink sets sink_. A writer made by the others can be filled
    // and read through Body(), but not sent.
    if (!sink_) {
        Engine::Debug::LogError(
            Text::Format("PacketWriter: message {0} has no network manager to queue it; not sent", packetType_));
        return false;
    }
    if (refused_) {
        Engine::Debug::LogError(
            Text::Format("Network!! Packet not sent, a field was refused!! packetType:{0}", packetType_));
        return false;
    }
    // The bytes go over as plain data with eNC_ beside them; nothing is enciphered here.
    return sink_->AppendNetworkSendQ(packetType_, eNC_, *stream_, bSystem, server);
}

PacketWriter::PacketWriter(std::uint16_t packetType, PACKET_ENCRYPT_TYPE eNC, std::size_t bufferSize)
    : stream_(&own_), packetType_(packetType), eNC_(eNC) {
    // bufferSize is only a starting capacity, not a limit: the vector grows past it. stream_
    // points into this same object, so a memberwise copy would write to the original's buffer.
    own_.reserve(bufferSize);
}

void PacketWriter::Refuse(std::string_view what) {
    Engine::Debug::LogError(Text::Format("PacketWriter: {0} refused in message {1}", what, packetType_));
    refused_ = true;
}

template <class T>
void PacketWriter::Put(T value) {
    using Bits = std::make_unsigned_t<T>;
    // The unsigned form gives each shift plain bits: an int16 of -2 becomes 0xFFFE and goes out as
    // FE FF.
    const auto bits = static_cast<Bits>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) stream_->push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void PacketWriter::PutBytes(std::span<const std::uint8_t> bytes) { stream_->insert(stream_->end(), bytes.begin(), bytes.end()); }

void PacketWriter::Serialize(bool value) { Put<std::uint8_t>(value ? 1 : 0); }
void PacketWriter::Serialize(std::uint8_t value) { Put(value); }
void PacketWriter::Serialize(std::int16_t value) { Put(value); }
void PacketWriter::Serialize(std::uint16_t value) { Put(value); }
void PacketWriter::Serialize(std::int32_t value) { Put(value); }
void PacketWriter::Serialize(std::uint32_t value) { Put(value); }
void PacketWriter::Serialize(std::int64_t value) { Put(value); }
void PacketWriter::Serialize(float value) { Put(std::bit_cast<std::uint32_t>(value)); }
void PacketWriter::Serialize(double value) { Put(std::bit_cast<std::uint64_t>(value)); }

void PacketWriter::Serialize(const Engine::Guid& value) {
    const auto bytes = value.ToByteArray();
    PutBytes(bytes);
}

void PacketWriter::Serialize(std::string_view text) {
    const std::u16string units = Text::Utf8ToUtf16(text);
    // Measured after conversion, since UTF-8 and UTF-16 lengths differ. 32,767 units make 65,534
    // bytes and fit; 32,768 make 65,536 and are refused before the count is written.
    const std::size_t byteCount = units.size() * 2;
    // A wrapped count would make the peer read the rest of the body as text.
    if (byteCount > std::numeric_limits<std::uint16_t>::max()) {
        Engine::Debug::LogError(
            Text::Format("PacketWriter: text of {0} bytes refused in message {1}", byteCount, packetType_));
        refused_ = true;
        return;
    }
    Put(static_cast<std::uint16_t>(byteCount));
    for (char16_t unit : units) Put(static_cast<std::uint16_t>(unit));
}

void PacketWriter::SerializeA(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        // DecodeUtf8 advances pos, which is why the loop header has no step. A two-byte character
        // such as é becomes a single '?', so the count must come from bytes, not from text.
        const char32_t c = Text::DecodeUtf8(text, pos);
        bytes.push_back(c < 0x80 ? static_cast<std::uint8_t>(c) : std::uint8_t{'?'});
    }
    if (bytes.size() > std::numeric_limits<std::uint16_t>::max()) {
        Engine::Debug::LogError(Text::Format("PacketWriter: ASCII text of {0} characters refused in message {1}",
                                             bytes.size(), packetType_));
        refused_ = true;
        return;
    }
    Put(static_cast<std::uint16_t>(bytes.size()));
    PutBytes(bytes);
}

}  // namespace Net
