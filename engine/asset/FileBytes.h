#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file);

}  // namespace Engine
