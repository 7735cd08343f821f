#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The shortcuts of the number parsers for the cells design tables hold nearly everywhere, kept
// inline so a table row reads them without a call. Each gives nothing where it does not apply,
// and the caller then asks the full parser of base/text/NumberParse.h, which gives the same value
// wherever a shortcut does.
namespace Text {

namespace FastPath {

// Cells of up to eight bytes are read as one word, so a cell's length costs no loop whose end
// the processor has to guess.
inline constexpr bool WordReads = std::endian::native == std::endian::little;

// The `n` bytes (1 to 8) at `p` as the high bytes of a word, the last byte highest, zeros below.
// With `wide`, eight bytes from `p` may be read; otherwise no byte past the `n` is touched
// (two overlapping four-byte reads, or three single bytes).
inline std::uint64_t LoadAligned(const char* p, std::size_t n, bool wide) {
    const unsigned shift = static_cast<unsigned>(8 * (8 - n));
    if (wide) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        return word << shift;
    }
    if (n >= 4) {
        std::uint32_t low = 0, high = 0;
        std::memcpy(&low, p, 4);
        std::memcpy(&high, p + n - 4, 4);
        return (std::uint64_t{low} << shift) | (std::uint64_t{high} << 32);
    }
    const std::uint64_t first = static_cast<unsigned char>(p[0]);
    const std::uint64_t middle = static_cast<unsigned char>(p[n / 2]);
    const std::uint64_t last = static_cast<unsigned char>(p[n - 1]);
    return (first << shift) | (middle << (shift + 8 * (n / 2))) | (last << 56);
}

// '0' in the bytes below `n` digits that stand at the top of a word.
inline constexpr std::uint64_t ZeroPads[9] = {0x3030303030303030ull, 0x30303030303030ull, 0x303030303030ull,
                                              0x3030303030ull,         0x30303030ull,       0x303030ull,
                                              0x3030ull,               0x30ull,             0};

// The value of the `n` (1 to 8) ASCII digits in the high bytes of `word` (zeros below), the
// last digit in the highest byte; false when one is not a digit.
inline bool DigitsValue(std::uint64_t word, std::size_t n, std::uint64_t& value) {
    const std::uint64_t digits = word | ZeroPads[n];
    // Past '9' sets a byte's high bit when 0x46 is added, below '0' when 0x30 is taken away. Only
    // a byte that fails itself carries into or borrows from the next, and the lowest such byte
    // is still marked.
    const std::uint64_t v0 = digits - 0x3030303030303030ull;
    if (((digits + 0x4646464646464646ull) | v0) & 0x8080808080808080ull) return false;
    const std::uint64_t v1 = v0 * 10 + (v0 >> 8);  // two-digit values in bytes 0, 2, 4 and 6
    value = (((v1 & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
             (((v1 >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >> 32;
    return true;
}

// The value of 1 to 4 digits at `p`, from which four bytes may be read, or -1 when one is not a
// digit: in 32 bits, with fewer steps, for the small numbers most cells hold. The digits are
// moved to the top after '0' is taken away: a byte below a digit borrows only from the bytes
// after it, and the bytes past the text are shifted out.
inline int ShortDigits(const char* p, std::size_t n) {
    std::uint32_t word;
    std::memcpy(&word, p, 4);
    const std::uint32_t v0 = (word - 0x30303030u) << (8 * (4 - n));
    // Above 9 sets a byte's high bit when 0x76 is added; a byte that wrapped below '0' has it set.
    if (((v0 + 0x76767676u) | v0) & 0x80808080u) return -1;
    const std::uint32_t v1 = v0 * 10 + (v0 >> 8);                              // two-digit values in bytes 0 and 2
    return static_cast<int>(((v1 & 0x00FF00FFu) * (1 + (100u << 16))) >> 16);  // the first pair times 100, plus the second
}

// The high bit of every byte of `word` that is `c`, exactly (no borrow between bytes).
inline std::uint64_t BytesEqual(std::uint64_t word, unsigned char c) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t x = word ^ (ones * c);
    return ~(((x & low7) + low7) | x | low7);
}

#if defined(__SSE2__)
// Cells of nine to sixteen bytes are read as one vector ending at the cell's last byte, the
// digits in the highest lanes, so no lane needs moving to give each digit its weight. Out of
// line: the usual short cells stay inline in the row's reads, which a larger body would stop.

// Sixteen clear bytes, then sixteen set: the sixteen from `LaneMasks + n` set the top n lanes.
alignas(32) inline constexpr unsigned char LaneMasks[32] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

inline __m128i TopLanes(std::size_t n) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(LaneMasks + n)); }

// The sixteen bytes that end at `end`.
inline __m128i LoadEndingAt(const char* end) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16)); }

// The value of sixteen lanes of digit values (0 to 9, lane 15 the units): pairs, then fours,
// then eights are weighted and added in 16- and 32-bit lanes.
inline std::uint64_t LanesValue(__m128i digits) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i tens = _mm_set_epi16(1, 10, 1, 10, 1, 10, 1, 10);
    const __m128i hundreds = _mm_set_epi16(1, 100, 1, 100, 1, 100, 1, 100);
    const __m128i tenThousands = _mm_set_epi16(1, 10000, 1, 10000, 1, 10000, 1, 10000);
    const __m128i pairs = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(digits, zero), tens),
                                          _mm_madd_epi16(_mm_unpackhi_epi8(digits, zero), tens));
    const __m128i fours = _mm_madd_epi16(pairs, hundreds);
    const __m128i eights = _mm_madd_epi16(_mm_packs_epi32(fours, fours), tenThousands);
    const auto high = static_cast<std::uint32_t>(_mm_cvtsi128_si32(eights));
    const auto low = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(eights, 4)));
    return std::uint64_t{high} * 100000000u + low;
}

// Whether every lane of `values` that `lanes` sets is 0 to 9.
inline bool AllDigits(__m128i values, __m128i lanes) {
    const __m128i over = _mm_and_si128(_mm_subs_epu8(values, _mm_set1_epi8(9)), lanes);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(over, _mm_setzero_si128())) == 0xFFFF;
}

// The value of the `n` (1 to 16) ASCII digits that end at `end`, from which sixteen bytes back
// may be read; false when one is not a digit.
[[gnu::noinline]] inline bool VectorDigitsValue(const char* end, std::size_t n, std::uint64_t& value) {
    const __m128i lanes = TopLanes(n);
    const __m128i values = _mm_sub_epi8(LoadEndingAt(end), _mm_set1_epi8('0'));
    if (!AllDigits(values, lanes)) return false;
    value = LanesValue(_mm_and_si128(values, lanes));
    return true;
}

// The digits of the `n` (1 to 16) bytes that end at `end` as one integer, with at most one
// point among them: `fraction` is the count of digits after it. False for any other byte, two
// points or no digit.
[[gnu::noinline]] inline bool VectorDecimalDigits(const char* end, std::size_t n, std::uint64_t& mantissa,
                                                 int& fraction) {
    const __m128i bytes = LoadEndingAt(end);
    __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    std::size_t digits = n;
    fraction = 0;
    const auto points = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(
                            _mm_cmpeq_epi8(bytes, _mm_set1_epi8('.')), TopLanes(n))));
    if (points != 0) {
        if ((points & (points - 1)) != 0 || n == 1) return false;
        const int at = std::countr_zero(points);
        fraction = 15 - at;
        // The digits before the point move one lane up, over it.
        const __m128i after = TopLanes(static_cast<std::size_t>(fraction));
        values = _mm_or_si128(_mm_and_si128(after, values), _mm_andnot_si128(after, _mm_slli_si128(values, 1)));
        digits = n - 1;
    }
    const __m128i lanes = TopLanes(digits);
    if (!AllDigits(values, lanes)) return false;
    mantissa = LanesValue(_mm_and_si128(values, lanes));
    return true;
}
#endif

}  // namespace FastPath

// What a cell's parse may read beyond its bytes, which the reader knows of the whole row.
struct CellReach {
    bool ahead8 = false;    // eight bytes from the cell's start
    bool behind16 = false;  // sixteen bytes that end at the cell's end
};

// The common cell, plain digits with nothing around them, read without the general checks;
// false for anything else (up to 18 digits, so the value cannot overflow). `reach` says what may
// be read around the text: eight bytes from its start (past its end), sixteen ending at its end.
[[gnu::always_inline]] inline bool ParsePlainDigits(std::string_view text, std::uint64_t& magnitude, CellReach reach) {
    const std::size_t n = text.size();
    const bool wide = reach.ahead8;
    if constexpr (FastPath::WordReads) {
        // One to four digits, most cells, tested first and in one comparison (an empty text wraps).
        if (n - 1 < 4 && wide) {
            const int value = FastPath::ShortDigits(text.data(), n);
            if (value < 0) return false;
            magnitude = static_cast<std::uint64_t>(value);
            return true;
        }
    }
    if (n == 0 || n > 18) return false;
#if defined(__SSE2__)
    // Up to eight digits one word is as quick; nine to sixteen take one vector, not two words.
    if (n > 8 && n <= 16 && reach.behind16) return FastPath::VectorDigitsValue(text.data() + n, n, magnitude);
#endif
    if constexpr (FastPath::WordReads) {
        if (n <= 8) return FastPath::DigitsValue(FastPath::LoadAligned(text.data(), n, wide), n, magnitude);
        if (n <= 16) {
            std::uint64_t high = 0, low = 0;
            if (!FastPath::DigitsValue(FastPath::LoadAligned(text.data(), n - 8, true), n - 8, high) ||
                !FastPath::DigitsValue(FastPath::LoadAligned(text.data() + n - 8, 8, true), 8, low)) {
                return false;
            }
            magnitude = high * 100000000 + low;
            return true;
        }
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        const auto digit = static_cast<unsigned>(c - '0');
        if (digit > 9) return false;
        value = value * 10 + digit;
    }
    magnitude = value;
    return true;
}

// With `wide`, eight bytes from the text's start may be read.
inline bool ParsePlainDigits(std::string_view text, std::uint64_t& magnitude, bool wide = false) {
    return ParsePlainDigits(text, magnitude, CellReach{.ahead8 = wide});
}

namespace FastPath {

// What T holds exactly: the digits of a decimal up to the mantissa, and the powers of ten.
template <std::floating_point T>
inline constexpr std::uint64_t ExactMantissa = std::is_same_v<T, float> ? (std::uint64_t{1} << 24) : (std::uint64_t{1} << 53);
template <std::floating_point T>
inline constexpr int ExactPower = std::is_same_v<T, float> ? 10 : 22;
template <std::floating_point T>
inline constexpr T ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// An exact mantissa over ten to the `fraction`, rounded once. Up to seven decimals, a float's
// mantissa times the double nearest the power's inverse rounds to the float the division gives
// (checked for every mantissa and power): the product is quicker than the division.
template <std::floating_point T>
[[gnu::always_inline]] inline T ExactQuotient(std::int64_t exact, std::size_t fraction) {
    if constexpr (std::is_same_v<T, float>) {
        static constexpr double inverses[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7};
        return static_cast<float>(static_cast<double>(exact) * inverses[fraction]);
    }
    return static_cast<T>(exact) / ExactPowers<T>[fraction];
}

// The `n` (1 to 8) bytes in the high bytes of `word` (zeros below) as digits with at most one
// point, when the digits are exact in T; nothing otherwise.
template <std::floating_point T>
[[gnu::always_inline]] inline std::optional<T> DecimalWord(std::uint64_t word, std::size_t n) {
    // One digit and the point, then the decimals ("0.25"), the usual real of a table: nothing to
    // move, and at most seven digits are exact in any T.
    if (n >= 3) {
        const unsigned low = static_cast<unsigned>(8 * (8 - n));  // where the first byte stands
        const std::uint64_t first = ((word >> low) & 0xFF) - '0';
        if (((word >> (low + 8)) & 0xFF) == '.' && first <= 9) {
            const std::size_t decimals = n - 2;
            std::uint64_t after = 0;
            if (!DigitsValue(word & (~std::uint64_t{0} << (low + 16)), decimals, after)) return std::nullopt;
            static constexpr std::int64_t scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
            return ExactQuotient<T>(static_cast<std::int64_t>(first) * scales[decimals] + static_cast<std::int64_t>(after),
                                    decimals);
        }
    }
    std::size_t digits = n;
    std::size_t fraction = 0;
    // The zeros below the text are never a point.
    if (const std::uint64_t points = BytesEqual(word, '.')) {
        // The first point taken out: the bytes below it move up over it.
        const int at = std::countr_zero(points) & ~7;
        const std::uint64_t below = (std::uint64_t{1} << at) - 1;
        word = (word & ~((below << 8) | 0xFF)) | ((word & below) << 8);
        digits = n - 1;
        fraction = static_cast<std::size_t>(7 - (at >> 3));
        if (digits == 0) return std::nullopt;
    }
    // A second point is no digit.
    std::uint64_t mantissa = 0;
    if (!DigitsValue(word, digits, mantissa) || mantissa > ExactMantissa<T>) return std::nullopt;
    // Signed, which converts in one step; the mantissa is far below the sign bit.
    return ExactQuotient<T>(static_cast<std::int64_t>(mantissa), fraction);
}

}  // namespace FastPath

// Unsigned plain decimals ("0.25", "12") by Clinger's fast path: when the digits and the power
// of ten are both exact in T, one division rounds correctly, so it gives what from_chars gives.
// Nothing for any other text, which the full parsers below then read. `reach` as above.
// Kept inline in a row's reads whatever the caller's size, as are the integers.
template <std::floating_point T>
[[gnu::always_inline]] inline std::optional<T> ParseExactDecimal(std::string_view body, CellReach reach) {
    const bool wide = reach.ahead8;
    constexpr std::uint64_t maxMantissa = FastPath::ExactMantissa<T>;
    constexpr int maxPower = FastPath::ExactPower<T>;
    const auto& powers = FastPath::ExactPowers<T>;
#if defined(__SSE2__)
    // As for the integers: the word reads below for up to eight bytes, the vector above them.
    if (reach.behind16 && body.size() > 8 && body.size() <= 16) {
        std::uint64_t mantissa = 0;
        int fraction = 0;
        if (!FastPath::VectorDecimalDigits(body.data() + body.size(), body.size(), mantissa, fraction) ||
            mantissa > maxMantissa || fraction > maxPower) {
            return std::nullopt;
        }
        return static_cast<T>(static_cast<std::int64_t>(mantissa)) / powers[fraction];
    }
#endif
    if constexpr (FastPath::WordReads) {
        const std::size_t n = body.size();
        if (n >= 1 && n <= 8) return FastPath::DecimalWord<T>(FastPath::LoadAligned(body.data(), n, wide), n);
    }
    std::uint64_t mantissa = 0;
    int digits = 0, fraction = 0;
    bool point = false;
    for (const char c : body) {
        const auto digit = static_cast<unsigned>(c - '0');
        if (digit <= 9) {
            mantissa = mantissa * 10 + digit;
            if (mantissa > maxMantissa) return std::nullopt;
            ++digits;
            fraction += point;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || fraction > maxPower) return std::nullopt;
    return static_cast<T>(mantissa) / powers[fraction];
}

template <std::floating_point T>
inline std::optional<T> ParseExactDecimal(std::string_view body, bool wide = false) {
    return ParseExactDecimal<T>(body, CellReach{.ahead8 = wide});
}

}  // namespace Text
