/*
 * Reads a file in binary mode into a byte vector; an empty file gives an empty vector, while one
 * that cannot be opened gives nullopt.
 */
#include "engine/asset/FileBytes.h"

#include <fstream>
#include <iterator>

namespace Engine {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace Engine
