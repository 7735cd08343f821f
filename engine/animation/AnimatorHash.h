#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Engine {

namespace AnimatorHashTable {

constexpr std::array<std::uint32_t, 256> Make() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

inline constexpr std::array<std::uint32_t, 256> Crc = Make();

}  // namespace AnimatorHashTable

// The one hash of animator names: parameter names, state names and full state paths. It is
// the CRC-32 of the UTF-8 bytes (the zip and PNG polynomial), read as a signed 32-bit value,
// so it is the same in every run and can be worked out at compile time.
constexpr int AnimatorNameHash(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : text) crc = AnimatorHashTable::Crc[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    return static_cast<int>(static_cast<std::int32_t>(crc ^ 0xFFFFFFFFu));
}

}  // namespace Engine
