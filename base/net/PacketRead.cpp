/*
 * Decodes one received body into typed values, front to back, through a single bounds-checked
 * cursor. Take moves the cursor and hands out a view of the bytes; Get builds little-endian
 * integers from that view, and the text readers decode it to UTF-8. Nothing in the body marks
 * where a field starts, so calls must follow the order in which the peer wrote. A read that is too
 * long moves the cursor to the end before it throws, so a later read cannot pick up misaligned
 * bytes.
 */
#include "base/net/PacketRead.h"

#include "base/Format.h"
#include "base/text/Utf16.h"

#include <bit>
#include <cstring>
#include <string>

namespace Net {

namespace {

bool IsWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

// An odd trailing byte is half a code unit and reads as U+FFFD.
std::u16string Utf16Units(std::span<const std::uint8_t> bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    // The bound i + 1 stops before a lone last byte: 41 00 42 gives U+0041 here and leaves 42 to
    // the odd-size check.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    }
    if (bytes.size() % 2 != 0) units.push_back(u'\uFFFD');
    return units;
}

}  // namespace

PacketRead::PacketRead(SERVER_TYPE serverType, std::uint16_t packetType, std::vector<std::uint8_t> body)
    : packetType_(packetType), serverType_(static_cast<int>(serverType)), body_(std::move(body)) {}

std::span<const std::uint8_t> PacketRead::Take(std::size_t count) {
    // Comparing with what remains, not adding count to position_, cannot overflow, since position_
    // never passes the body's size.
    if (count > Remaining()) {
        position_ = body_.size();
        throw EndOfStreamException();
    }
    const std::span<const std::uint8_t> out(body_.data() + position_, count);
    position_ += count;
    return out;
}

std::span<const std::uint8_t> PacketRead::TakeText(std::size_t count) {
    // Checked ahead of Take, which would otherwise report the same overrun as
    // EndOfStreamException.
    if (count > Remaining()) {
        position_ = body_.size();
        throw Engine::ArgumentException(
            Text::Format("Text of {0} bytes runs past the end of message {1}", count, packetType_));
    }
    return Take(count);
}

template <class T>
T PacketRead::Get() {
    const auto bytes = Take(sizeof(T));
    std::make_unsigned_t<T> bits = 0;
    // Gathering in the unsigned type keeps the sign out of the shifts: FE FF becomes 0xFFFE, and
    // the final cast makes it -2 for an int16.
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<std::make_unsigned_t<T>>(bytes[i]) << (8 * i);
    return static_cast<T>(bits);
}

bool PacketRead::ReadBoolean() { return Get<std::uint8_t>() != 0; }
std::uint8_t PacketRead::ReadByte() { return Get<std::uint8_t>(); }
std::int16_t PacketRead::ReadInt16() { return Get<std::int16_t>(); }
std::uint16_t PacketRead::ReadUInt16() { return Get<std::uint16_t>(); }
std::int32_t PacketRead::ReadInt32() { return Get<std::int32_t>(); }
std::uint32_t PacketRead::ReadUInt32() { return Get<std::uint32_t>(); }
std::int64_t PacketRead::ReadInt64() { return Get<std::int64_t>(); }
float PacketRead::ReadFloat() { return std::bit_cast<float>(Get<std::uint32_t>()); }
double PacketRead::ReadDouble() { return std::bit_cast<double>(Get<std::uint64_t>()); }

Engine::Guid PacketRead::ReadGuid() { return *Engine::Guid::FromBytes(Take(16)); }

std::string PacketRead::ReadString() {
    // The count is in bytes, not characters: "AB" arrives as 4, then 41 00 42 00.
    const std::uint16_t count = ReadUInt16();
    return Text::Utf16ToUtf8(Utf16Units(TakeText(count)));
}

std::string PacketRead::ReadStringA() {
    const std::uint16_t count = ReadUInt16();
    std::string out;
    out.reserve(count);
    for (std::uint8_t b : TakeText(count)) out.push_back(b < 0x80 ? static_cast<char>(b) : '?');
    return out;
}

std::string PacketRead::ReadFixedString(int n) {
    // A negative n must stop here, because the cast to size_t would turn it into a huge count.
    if (n < 0) throw Engine::ArgumentOutOfRangeException("count is less than 0.");
    std::u16string units = Utf16Units(Take(static_cast<std::size_t>(n)));
    // All n bytes are consumed whatever the text's length. Cutting before trimming also removes
    // blanks that stood just ahead of the NUL.
    const auto nul = units.find(u'\0');
    if (nul != std::u16string::npos) units.resize(nul);
    std::size_t begin = 0;
    std::size_t end = units.size();
    while (begin < end && IsWhiteSpace(units[begin])) ++begin;
    while (end > begin && IsWhiteSpace(units[end - 1])) --end;
    return Text::Utf16ToUtf8(std::u16string_view(units).substr(begin, end - begin));
}

std::vector<std::uint8_t> PacketRead::ReadBytes(int n) {
    if (n < 0) throw Engine::ArgumentOutOfRangeException("count is less than 0.");
    const auto bytes = Take(static_cast<std::size_t>(n));
    return {bytes.begin(), bytes.end()};
}

}  // namespace Net
