#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Engine {

// Bit for bit, so that a value which is NaN somewhere still counts as unchanged and -0 is not
// taken for +0: the test a cache of float inputs needs. Only for types made of floats alone,
// which have no padding bytes. Inline, with the words' differences folded into one test: the
// compiler makes a few vector compares of it and no branch per word, where memcmp was a call.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    std::uint32_t diff = 0;
    for (std::size_t at = 0; at < sizeof(T); at += sizeof(std::uint32_t)) {
        std::uint32_t wa, wb;
        std::memcpy(&wa, pa + at, sizeof wa);
        std::memcpy(&wb, pb + at, sizeof wb);
        diff |= wa ^ wb;
    }
    return diff == 0;
}

}  // namespace Engine
