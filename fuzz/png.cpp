// A texture file imported as "*.png": decoded through libpng into a texture's pixels. Each input
// is decoded as it stands and again with its chunk checksums made right, so mutations reach the
// decoder behind libpng's checksum test too.
#include "fuzz/FuzzSupport.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace {

std::uint32_t ReadBig32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Walks the chunks after the 8-byte signature: length, type, data, CRC over type and data.
std::vector<std::uint8_t> WithRightChecksums(std::vector<std::uint8_t> png) {
    size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::uint64_t length = ReadBig32(&png[at]);
        if (at + 12 + length > png.size()) break;
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, &png[at + 4], static_cast<uInt>(length + 4)));
        std::uint8_t* out = &png[at + 8 + length];
        out[0] = static_cast<std::uint8_t>(crc >> 24);
        out[1] = static_cast<std::uint8_t>(crc >> 16);
        out[2] = static_cast<std::uint8_t>(crc >> 8);
        out[3] = static_cast<std::uint8_t>(crc);
        at += 12 + length;
    }
    return png;
}

int TestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::uint8_t> bytes = Fuzz::Bytes({data, size});
    Fuzz::ImportAll({{"fuzz.png", bytes}});
    Fuzz::ImportAll({{"fuzz.png", WithRightChecksums(std::move(bytes))}});
    return 0;
}

const Fuzz::Registration registration{"png", nullptr, TestOneInput};

}  // namespace
