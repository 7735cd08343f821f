#include "engine/asset/PngCodec.h"

#include <png.h>

#include <cstring>

namespace Engine {

namespace {

// Guards the allocation against a header that claims an absurd size.
constexpr std::uint64_t MaxPixels = 1ull << 26;
// Deflate expands at most about 1032 to 1, so a file holds no more row bytes than this many
// times its own size.
constexpr std::uint64_t MaxInflation = 1032;

// The fewest compressed-stream bytes the rows can take: one filter byte and one bit a pixel each.
std::uint64_t LeastRowBytes(const png_image& image) {
    return static_cast<std::uint64_t>(image.height) * (1 + (static_cast<std::uint64_t>(image.width) + 7) / 8);
}

}  // namespace

std::optional<PngCodec::Image> PngCodec::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message[0] ? image.message : "not a PNG";
        png_image_free(&image);
        return std::nullopt;
    }
    if (image.width == 0 || image.height == 0 ||
        static_cast<std::uint64_t>(image.width) * image.height > MaxPixels) {
        error = "unsupported image size";
        png_image_free(&image);
        return std::nullopt;
    }
    // A few bytes that claim millions of pixels would otherwise cost the whole buffer before
    // the read finds the data missing.
    if (LeastRowBytes(image) > bytes.size() * MaxInflation) {
        error = "image data too short for its size";
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Image out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = image.message[0] ? image.message : "damaged PNG data";
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> PngCodec::Encode(const Image& source, std::string& error) {
    if (source.width <= 0 || source.height <= 0 ||
        source.rgba.size() != static_cast<size_t>(source.width) * static_cast<size_t>(source.height) * 4) {
        error = "image size and pixel count disagree";
        return std::nullopt;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(source.width);
    image.height = static_cast<png_uint_32>(source.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, source.rgba.data(), 0, nullptr)) {
        error = image.message[0] ? image.message : "PNG encoding failed";
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, source.rgba.data(), 0, nullptr)) {
        error = image.message[0] ? image.message : "PNG encoding failed";
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

}  // namespace Engine
