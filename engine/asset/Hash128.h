#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// A bundle version as the bundle cache keys it: 128 bits written as 32 hex digits.
// Compute gives the MD5 of the bytes, so a patch list's digest parses straight into one.
class Hash128 {
public:
    Hash128() = default;

    static Hash128 Compute(std::span<const std::uint8_t> bytes);
    static Hash128 Compute(std::string_view bytes);
    // nullopt unless exactly 32 hex digits (either case).
    static std::optional<Hash128> Parse(std::string_view text);

    // False for the all-zero hash, which stands for "no version".
    bool isValid() const { return *this != Hash128(); }
    // Lower-case, 32 digits.
    std::string ToString() const;

    auto operator<=>(const Hash128&) const = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace Engine
