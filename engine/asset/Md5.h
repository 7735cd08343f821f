#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// MD5 digests as the bundle pipeline compares them: 32 lower-case hex digits, no separators.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    static Digest Compute(std::span<const std::uint8_t> bytes);
    static std::string Hex(std::span<const std::uint8_t> bytes);
    static std::string Hex(std::string_view bytes);

    // Streams the file; nullopt (and an error logged) when it cannot be read.
    static std::optional<Digest> ComputeFile(const std::filesystem::path& path);
    static std::optional<std::string> FileHex(const std::filesystem::path& path);

    static std::string ToHex(const Digest& digest);
};

}  // namespace Engine
