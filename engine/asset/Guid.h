#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// A 128-bit identifier with the original runtime's byte layout: ToByteArray gives the first
// three groups little-endian and the last eight bytes as written, so ids stored as bytes by
// the game read back the same.
class Guid {
public:
    Guid() = default;

    // Random version 4 from the system's cryptographic generator.
    static Guid NewGuid();
    static Guid Empty() { return Guid(); }

    // Accepts "D" (8-4-4-4-12), "N" (32 digits), "B" ({D}) and "P" ((D)); either case.
    static std::optional<Guid> Parse(std::string_view text);
    // Exactly 16 bytes in ToByteArray layout; nullopt for another length.
    static std::optional<Guid> FromBytes(std::span<const std::uint8_t> bytes);

    std::array<std::uint8_t, 16> ToByteArray() const { return bytes_; }
    // Lower-case "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
    std::string ToString() const;

    bool IsEmpty() const { return *this == Guid(); }

    auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace Engine

template <>
struct std::hash<Engine::Guid> {
    size_t operator()(const Engine::Guid& g) const noexcept;
};
