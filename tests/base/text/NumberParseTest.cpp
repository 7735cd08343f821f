/*
 * Holds the number parsers to exact answers: which texts are numbers, where a type's range ends
 * and how decimals are rounded. The first tests use tables of texts with the expected value or
 * nullopt. The later ones compare the shortcuts for short table cells with std::from_chars, which
 * rounds to the nearest value and ignores the locale. Those shortcuts may read bytes outside the
 * cell when the caller allows it, so the cells are placed inside longer strings with misleading
 * neighbours, and the answer must not depend on them.
 */
#include "base/text/NumberParse.h"

#include "base/Format.h"
#include "base/NumberFastPath.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace NumberParseTestLocal {

namespace {

// A want of nullopt means that the text must be refused. Comparing optionals checks presence and
// value at once, so a wrong number and a wrong acceptance both fail.
template <class T>
struct ParseCase {
    const char* text;
    std::optional<T> want;
};

TEST(NumberParse, IntegersAllowBlanksAroundOneSignedNumberOnly) {
    // The last value that fits stands beside the first that does not: 2147483647 is read, while
    // 2147483648 gives nullopt and neither wraps nor stops at the limit.
    const ParseCase<int> cases[] = {
        {"42", 42},           {" 42 ", 42},           {"\t-7\r\n", -7},      {"+3", 3},
        {"007", 7},           {"-0", 0},              {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},                 {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},    {"", std::nullopt},
        {"   ", std::nullopt}, {"-", std::nullopt},   {"+-1", std::nullopt}, {"1 2", std::nullopt},
        {"1.0", std::nullopt}, {"1e3", std::nullopt}, {"0x10", std::nullopt}, {"1,000", std::nullopt},
        {"\xEF\xBC\x91", std::nullopt},  // a full-width digit one
    };
    for (const auto& c : cases) EXPECT_EQ(Text::ParseInt(c.text), c.want) << '"' << c.text << '"';
}

TEST(NumberParse, IntegerWidthsRejectOverflow) {
    EXPECT_EQ(Text::ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Text::ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Text::ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(Text::ParseUInt64("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(Text::ParseUInt64("18446744073709551616"), std::nullopt);
    EXPECT_EQ(Text::ParseUInt("4294967295"), 4294967295u);
    // A minus sign is not refused as such for unsigned types; the value decides. "-1" has no
    // unsigned value, whereas "-0" below is simply 0.
    EXPECT_EQ(Text::ParseUInt("-1"), std::nullopt);
    EXPECT_EQ(Text::ParseByte("255"), std::uint8_t{255});
    EXPECT_EQ(Text::ParseByte("256"), std::nullopt);
    EXPECT_EQ(Text::ParseByte("-0"), std::uint8_t{0});
    EXPECT_EQ(Text::ParseInteger<std::int16_t>("-32769"), std::nullopt);
}

TEST(NumberParse, FloatsRoundToTheNearestFloat) {
    // 16777217 is 2^24 + 1, halfway between two floats, and goes to the even one, 16777216. Too
    // small a number becomes 0, but too large a one is refused: infinity comes only from the word
    // "Infinity", and the short "inf" is not accepted.
    const ParseCase<float> cases[] = {
        {"1.5", 1.5f},          {" -0.25 ", -0.25f},  {"1e3", 1000.0f},       {"1E-2", 0.01f},
        {"+2.5e+1", 25.0f},     {".5", 0.5f},         {"5.", 5.0f},           {"0.1", 0.1f},
        {"16777217", 16777216.0f},                    {"3.4028235e38", std::numeric_limits<float>::max()},
        {"1e-50", 0.0f},        {"1e39", std::nullopt},                       {"", std::nullopt},
        {".", std::nullopt},    {"1e", std::nullopt}, {"1 .5", std::nullopt}, {"1,5", std::nullopt},
        {"1.5f", std::nullopt}, {"0x1p3", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"Infinity", std::numeric_limits<float>::infinity()},
        {"-Infinity", -std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) EXPECT_EQ(Text::ParseFloat(c.text), c.want) << '"' << c.text << '"';
    // Kept out of the table because NaN is not equal to itself, so EXPECT_EQ could not match it.
    const auto nan = Text::ParseFloat(" NaN ");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(NumberParse, DoublesKeepTheirRangeAndUnderflowToSignedZero) {
    EXPECT_EQ(Text::ParseDouble("0.1"), 0.1);
    EXPECT_EQ(Text::ParseDouble("1e308"), 1e308);
    EXPECT_EQ(Text::ParseDouble("1e309"), std::nullopt);
    EXPECT_EQ(Text::ParseDouble("4.9e-324"), std::numeric_limits<double>::denorm_min());
    // This is -1e-406, far below the smallest double, so it becomes zero but keeps its minus. As
    // -0.0 == 0.0 holds, the sign needs the signbit check.
    const auto tiny = Text::ParseDouble("-0.000001e-400");
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(*tiny, 0.0);
    EXPECT_TRUE(std::signbit(*tiny));
    // An enormous negative exponent must also end in zero and not upset the exponent's own
    // arithmetic.
    EXPECT_EQ(Text::ParseDouble("123456789e-1000000000"), 0.0);
}

TEST(NumberParse, BoolsAreTrueOrFalseInAnyCase) {
    const ParseCase<bool> cases[] = {
        {"True", true},  {"true", true},         {" FALSE ", false}, {"fAlSe", false},
        {"1", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}, {"True1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Text::ParseBool(c.text), c.want) << '"' << c.text << '"';
}

// A process locale with a decimal comma must change neither parsing nor formatting.
TEST(NumberParse, IgnoresTheProcessLocale) {
    // Copied into a string, because the text behind the returned pointer may be overwritten by the
    // next setlocale call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : candidates) {
        // setlocale returns null and changes nothing when a locale is not installed, so the loop
        // stops at the first one that has really been set.
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma is installed";
    // The results are gathered first and the locale is put back before the checks, since it
    // applies to the whole process.
    const auto parsed = Text::ParseDouble("1.5");
    const auto parsedFloat = Text::ParseFloat("-2.25e1");
    const std::string formatted = Text::Format("{0:F1} {1:n0} {2}", 1.5, 1234567, 0.25f);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(parsed, 1.5);
    EXPECT_EQ(parsedFloat, -22.5f);
    EXPECT_EQ(formatted, "1.5 1,234,567 0.25");
}

// The shortcut for plain decimals must round exactly as the full parse does, at the edges of
// what it takes (2^24 digits for float, 2^53 for double, ten and twenty-two places) and past them.
TEST(NumberParse, PlainDecimalShortcutRoundsAsTheFullParse) {
    // The fixed seed gives the same texts in each run, so a failure can be repeated. The raw
    // output with % is used because the standard distributions may differ between libraries.
    std::mt19937_64 random(20261227);
    std::vector<std::string> texts = {"0",          "0.0",        "5.",         ".5",         "16777216",
                                      "16777217",   "1.6777217",  "0.1",        "0.3",        "123.456",
                                      "0.0000000001", "1.00000000001", "9007199254740992", "9007199254740993",
                                      "0.3333333333333333333333", "99999999.9"};
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t digits = random() % 100000000;  // up to eight digits, past float's 2^24
        // Zero to eleven places, which goes one past the ten that the float shortcut takes.
        const int places = static_cast<int>(random() % 12);
        std::string text = std::to_string(digits);
        if (places > 0) {
            // Pads with zeros so that a digit is left before the point. For 42 with 5 places, four
            // zeros give 000042, and the point then goes in at index 1: 0.00042.
            if (static_cast<int>(text.size()) <= places) text.insert(0, static_cast<size_t>(places) - text.size() + 1, '0');
            text.insert(text.size() - static_cast<size_t>(places), ".");
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        float fromChars = 0.0f;
        std::from_chars(text.data(), text.data() + text.size(), fromChars);
        double fromCharsDouble = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), fromCharsDouble);
        EXPECT_EQ(Text::ParseFloat(text), fromChars);
        EXPECT_EQ(Text::ParseDouble(text), fromCharsDouble);
        // The sign is checked through the float parser. EXPECT_EQ holds for 0 and -0 alike, so
        // this line does not tell them apart.
        EXPECT_EQ(Text::ParseFloat("-" + text), -fromChars);
    }
}

// Floats of up to eight bytes are read by a product with an inverse power, not a division: every
// place count and mantissas across a float's whole range must give from_chars' float, bit for bit.
TEST(NumberParse, ShortFloatCellsMatchFromCharsBitForBit) {
    // The picked values include both neighbours of 2^23 = 8388608, where the gap between floats
    // grows from 0.5 to 1. The loop below adds about four thousand more, spread evenly up to ten
    // million.
    std::vector<std::uint64_t> mantissas = {0, 1, 5, 9, 10, 99, 12345, 999999, 9999999, 8388607, 8388608, 8388609};
    for (std::uint64_t m = 3; m < 10000000; m += 2459) mantissas.push_back(m);
    const std::string padding(16, '7');
    for (int places = 0; places <= 7; ++places) {
        for (const std::uint64_t mantissa : mantissas) {
            std::string text = std::to_string(mantissa);
            if (places > 0) {
                if (static_cast<int>(text.size()) <= places) text.insert(0, static_cast<size_t>(places) - text.size() + 1, '0');
                text.insert(text.size() - static_cast<size_t>(places), ".");
            }
            // The point and a leading zero can make a text too long: 9999999 with 7 places is
            // 0.9999999, nine bytes, and is not one of the short cells meant here.
            if (text.size() > 8) continue;
            SCOPED_TRACE(text);
            float fromChars = 0.0f;
            std::from_chars(text.data(), text.data() + text.size(), fromChars);
            // The cell needs readable bytes on both sides, 16 before it and 8 after it. They are
            // digits, so a neighbour that slipped into the number would change it.
            const std::string padded = padding + text + padding;
            const std::string_view cell(padded.data() + padding.size(), text.size());
            for (const bool wide : {false, true}) {
                const auto shortcut = Text::ParseExactDecimal<float>(cell, Text::CellReach{.ahead8 = wide, .behind16 = true});
                // An empty answer would normally be allowed, as the full parse can take over; for
                // these short cells the shortcut itself has to deliver.
                ASSERT_TRUE(shortcut.has_value());
                // Compares the bit patterns, which is stricter than ==, as that would let -0 pass
                // for 0.
                EXPECT_EQ(std::bit_cast<std::uint32_t>(*shortcut), std::bit_cast<std::uint32_t>(fromChars));
            }
        }
    }
}

// What a cell's parse may read around it, every combination.
const Text::CellReach reaches[] = {{false, false}, {true, false}, {false, true}, {true, true}};

std::string ReachName(Text::CellReach reach) {
    return std::string(reach.ahead8 ? " ahead" : "") + (reach.behind16 ? " behind" : "");
}

// The table cells' word and vector reads: every length the shortcuts take, a bad byte at every
// place, and the bytes around the cell (which a wide or vector read sees) never changing the answer.
TEST(NumberParse, WordReadsOfCellsMatchTheByteByByteRead) {
    // '/' and ':' stand directly below '0' and above '9' in ASCII, where a digit test with a bound
    // off by one would let them through.
    const char badBytes[] = {'/', ':', '.', ' ', '-', 'a', '\0', '\x80', '\xB5', '\xBA', '\xFA', '\xFF'};
    // Digits and points are the neighbours most easily taken for part of the cell, so both kinds
    // stand after it and before it.
    const std::string afters[] = {"12345678", ",.,.,.,.", std::string(8, '\xFF')};
    const std::string befores[] = {std::string(16, '9'), std::string(16, '.'), std::string(16, '\xFF')};
    // An empty cell between digits is no number, whatever may be read around it.
    const std::string aroundEmpty = std::string(16, '7') + std::string(8, '7');
    for (const Text::CellReach reach : reaches) {
        SCOPED_TRACE("empty" + ReachName(reach));
        const std::string_view empty(aroundEmpty.data() + 16, 0);
        std::uint64_t value = 0;
        EXPECT_FALSE(Text::ParsePlainDigits(empty, value, reach));
        EXPECT_EQ(Text::ParseExactDecimal<float>(empty, reach), std::nullopt);
    }
    for (size_t length = 1; length <= 18; ++length) {
        std::string digits;
        // Gives 1, 8, 6, 4, 2, 9, 7, 5, 3 and then repeats. Neighbouring digits differ and none is
        // zero, so a dropped or swapped place changes the value. Eighteen digits still fit in 64
        // bits.
        for (size_t i = 0; i < length; ++i) digits += static_cast<char>('1' + (i * 7) % 9);
        for (size_t around = 0; around < 3; ++around) {
            const std::string padded = befores[around] + digits + afters[around];
            const size_t at0 = befores[around].size();
            const std::string_view cell(padded.data() + at0, length);
            for (const Text::CellReach reach : reaches) {
                SCOPED_TRACE(digits + ReachName(reach));
                std::uint64_t value = 0;
                ASSERT_TRUE(Text::ParsePlainDigits(cell, value, reach));
                EXPECT_EQ(value, std::stoull(digits));
                for (size_t at = 0; at < length; ++at) {
                    for (const char bad : badBytes) {
                        // A fresh copy for each byte, so there is one fault at a time and the
                        // bytes around the cell stay as they were.
                        std::string broken = padded;
                        broken[at0 + at] = bad;
                        EXPECT_FALSE(Text::ParsePlainDigits(std::string_view(broken.data() + at0, length), value, reach))
                            << "bad byte " << static_cast<int>(static_cast<unsigned char>(bad)) << " at " << at;
                    }
                }
            }
        }
    }
    // Decimals of up to sixteen bytes with the point at every place, and two points.
    const std::string decimals[] = {"1",         ".5",         "5.",          "0.123456",         "1234567.",
                                    ".1234567",  "12.34",      "16777216",    "16777217",         "1.6777217",
                                    "1..2",      ".",          "..",          "1.2.3",            "0.1234567",
                                    "123456.78", ".123456789", "1677721.6",   "0.0000000001",     "0.00000000001",
                                    "16777216.", "1.6777216",  "9999999.99",  "12345678.9012345", "000000000000001.",
                                    "1.2.345678", "123456789.a", "1234.5678.9", "9.999999",   "1.2a",
                                    "0.2.",      "1.-5",       "a.25",        "0.0"};
    for (const std::string& text : decimals) {
        for (size_t around = 0; around < 3; ++around) {
            SCOPED_TRACE(text + " between " + befores[around] + " and " + afters[around]);
            const std::string padded = befores[around] + text + afters[around];
            const std::string_view cell(padded.data() + befores[around].size(), text.size());
            float fromChars = 0.0f;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), fromChars);
            // from_chars stops without an error at the first byte it cannot use: of "1.2.3" it
            // reads 1.2. The text is a number only if the end was reached too.
            const bool whole = ec == std::errc() && end == text.data() + text.size();
            // The answer with the default reach is the yardstick. The wider reads may be a
            // different way to it, but they must agree with it, also on when to give no answer.
            const auto portable = Text::ParseExactDecimal<float>(cell, Text::CellReach{});
            for (const Text::CellReach reach : reaches) {
                SCOPED_TRACE(ReachName(reach));
                const auto shortcut = Text::ParseExactDecimal<float>(cell, reach);
                // The shortcut may decline a valid number, so an empty result proves nothing here.
                // When it does answer, the text must be a whole number and the float the same.
                if (shortcut) {
                    EXPECT_TRUE(whole);
                    EXPECT_EQ(*shortcut, fromChars);
                }
                EXPECT_EQ(shortcut, portable);
            }
            // The public parser has no such freedom: where the shortcut declines, it must still
            // return the float or refuse the text just as from_chars does.
            EXPECT_EQ(Text::ParseFloat(cell), whole ? std::optional<float>(fromChars) : std::nullopt);
        }
    }
}

}  // namespace

}  // namespace NumberParseTestLocal
