#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// PNG to and from 8-bit RGBA through libpng. Rows are top row first, as in the file.
class PngCodec {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // width * height * 4
    };

    // nullopt and the reason in `error` for bytes that are not a readable PNG.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, std::string& error);
    static std::optional<std::vector<std::uint8_t>> Encode(const Image& image, std::string& error);
};

}  // namespace Engine
