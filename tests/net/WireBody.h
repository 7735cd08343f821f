/*
 * Builds the bytes a message is expected to have, so a test can compare them with what other code
 * wrote. Each call appends one field to the shared vector and returns the same object, so the
 * order of the chained calls is the order of the fields.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace NetTest {

// Little-endian field bytes, written independently of PacketWriter.
class WireBody {
public:
    WireBody& u8(int v) { bytes.push_back(static_cast<std::uint8_t>(v)); return *this; }
    WireBody& i16(std::int16_t v) {
        // The unsigned copy keeps the shift free of sign bits: -2 becomes 0xFFFE and goes out as
        // FE FF.
        const auto bits = static_cast<std::uint16_t>(v);
        return u8(bits & 0xFF).u8(bits >> 8);
    }
    WireBody& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    WireBody& i64(std::int64_t v) {
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
        return *this;
    }
    WireBody& f32(float v) {
        std::uint32_t bits;
        // Copies the bit pattern rather than converting the value: 1.0f goes out as 00 00 80 3F.
        std::memcpy(&bits, &v, sizeof bits);
        return i32(static_cast<std::int32_t>(bits));
    }
    WireBody& f64(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        return *this;
    }
    WireBody& ascii(const std::string& text) {
        // Two-byte length, low byte first: 300 characters give 2C 01. Text must stay within 65535
        // bytes.
        u8(static_cast<int>(text.size() & 0xFF)).u8(static_cast<int>(text.size() >> 8));
        for (char c : text) bytes.push_back(static_cast<std::uint8_t>(c));
        return *this;
    }
    WireBody& zeros(int count) {
        bytes.insert(bytes.end(), static_cast<std::size_t>(count), 0);
        return *this;
    }
    // ASCII content only: one UTF-16 unit per character.
    WireBody& utf16(const std::string& text) {
        // The prefix counts bytes, not characters: "ab" gives 04 00 61 00 62 00.
        const std::size_t size = text.size() * 2;
        u8(static_cast<int>(size & 0xFF)).u8(static_cast<int>(size >> 8));
        for (char c : text) u8(c).u8(0);
        return *this;
    }
    std::vector<std::uint8_t> bytes;
};

}  // namespace NetTest
