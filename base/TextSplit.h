#pragma once

#include "base/NumberFastPath.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// How a line of a table's text is split at its commas, kept inline so a table's row loop runs
// the split without a call.
namespace TextSplit {

// A line is split 64 bytes at a time, one mask bit per byte, so a usual row is one window and
// the walk over its commas ends once, where the processor can foresee it.
inline constexpr std::ptrdiff_t Window = 64;

struct WindowMarks {
    std::uint64_t commas;
    std::uint64_t breaks;  // CR or LF
};

#if defined(__SSE2__)
inline WindowMarks Marks(const char* p) {
    WindowMarks marks{0, 0};
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        const __m128i commas = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(','));
        const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                            _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
        marks.commas |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(commas))} << (16 * i);
        marks.breaks |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(breaks))} << (16 * i);
    }
    return marks;
}
#else
// Eight bytes at a time in a word; the lowest mark is the first byte only on a little-endian
// machine.
static_assert(std::endian::native == std::endian::little);

// The high bit of each byte of `marks` as one bit per byte, the first byte lowest.
inline std::uint64_t ByteBits(std::uint64_t marks) {
    return ((marks >> 7) * 0x0102040810204080ull) >> 56;
}

inline WindowMarks Marks(const char* p) {
    WindowMarks marks{0, 0};
    for (int i = 0; i < 8; ++i) {
        std::uint64_t word;
        std::memcpy(&word, p + 8 * i, sizeof word);
        using Text::FastPath::BytesEqual;
        marks.commas |= ByteBits(BytesEqual(word, ',')) << (8 * i);
        marks.breaks |= ByteBits(BytesEqual(word, '\n') | BytesEqual(word, '\r')) << (8 * i);
    }
    return marks;
}
#endif

// The text's last bytes, padded with zeros, which mark nothing; the text's end ends the line.
[[gnu::noinline]] WindowMarks TailMarks(const char* p, const char* stop);

}  // namespace TextSplit
