/*
 * Holds an MD5 digest as a comparable value that can be read from and written as hex text. Parse
 * stores digit pairs in reading order, without the reordering Guid applies.
 */
#include "engine/asset/Hash128.h"

#include "engine/asset/Md5.h"
#include "engine/serialize/HexDigit.h"

namespace Engine {

Hash128 Hash128::Compute(std::span<const std::uint8_t> bytes) {
    Hash128 h;
    h.bytes_ = Md5::Compute(bytes);
    return h;
}

Hash128 Hash128::Compute(std::string_view bytes) {
    return Compute(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    // The exact length keeps the index 2 * i + 1, at most 31, in range.
    if (text.size() != 32) return std::nullopt;
    Hash128 h;
    for (size_t i = 0; i < 16; ++i) {
        const int hi = HexDigitValue(text[2 * i]);
        const int lo = HexDigitValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        h.bytes_[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return h;
}

std::string Hash128::ToString() const { return Md5::ToHex(bytes_); }

}  // namespace Engine
