/*
 * Converts identifiers between text, stored bytes and random values. TextOrder links text
 * positions to stored positions, and both ParseDigits and ToString go through it, so printing
 * undoes parsing. Parse reduces the dashed and wrapped forms to 32 bare digits first, while
 * FromBytes copies straight across because its input is already in stored layout.
 */
#include "engine/asset/Guid.h"

#include "engine/asset/SecureRandom.h"
#include "engine/serialize/HexDigit.h"

#include <string_view>

namespace Engine {

namespace {

// Position in ToByteArray layout of each byte in the order the text shows it.
constexpr int TextOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

std::optional<std::array<std::uint8_t, 16>> ParseDigits(std::string_view digits) {
    if (digits.size() != 32) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    for (int i = 0; i < 16; ++i) {
        const int hi = HexDigitValue(digits[2 * i]);
        const int lo = HexDigitValue(digits[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Text starting "00112233" is stored as 33 22 11 00 in bytes 0 to 3.
        bytes[TextOrder[i]] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return bytes;
}

std::optional<std::string> StripDashed(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    std::string digits;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dashAt = i == 8 || i == 13 || i == 18 || i == 23;
        // Fails both when a dash is missing from its place and when one stands elsewhere; 36
        // characters less four dashes leave the 32 digits.
        if (dashAt != (text[i] == '-')) return std::nullopt;
        if (!dashAt) digits.push_back(text[i]);
    }
    return digits;
}

}  // namespace

Guid Guid::NewGuid() {
    Guid g;
    SecureRandom::Fill(g.bytes_);
    g.bytes_[7] = static_cast<std::uint8_t>((g.bytes_[7] & 0x0f) | 0x40);  // version 4, high nibble of the third group
    // Keeps the low six bits: 0xff becomes 0xbf, so the fourth group starts with 8, 9, a or b.
    g.bytes_[8] = static_cast<std::uint8_t>((g.bytes_[8] & 0x3f) | 0x80);  // RFC 4122 variant
    return g;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    std::optional<std::array<std::uint8_t, 16>> bytes;
    if (text.size() == 32) {
        bytes = ParseDigits(text);
    } else {
        // A mismatched pair such as "{...)" keeps its 38 characters and is then refused by
        // StripDashed.
        if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') ||
                                  (text.front() == '(' && text.back() == ')'))) {
            text = text.substr(1, 36);
        }
        if (auto digits = StripDashed(text)) bytes = ParseDigits(*digits);
    }
    if (!bytes) return std::nullopt;
    Guid g;
    g.bytes_ = *bytes;
    return g;
}

std::optional<Guid> Guid::FromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != 16) return std::nullopt;
    Guid g;
    for (size_t i = 0; i < 16; ++i) g.bytes_[i] = bytes[i];
    return g;
}

std::string Guid::ToString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        const std::uint8_t b = bytes_[TextOrder[i]];
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

}  // namespace Engine

size_t std::hash<Engine::Guid>::operator()(const Engine::Guid& g) const noexcept {
    const auto bytes = g.ToByteArray();
    size_t h = 1469598103934665603ull;
    // Multiplying after each xor makes byte order count, and unsigned overflow simply wraps. Equal
    // ids hold equal bytes, so they hash alike.
    for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}
