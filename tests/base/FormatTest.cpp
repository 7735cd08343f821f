/*
 * Checks that Text::Format and Text::ToString produce exact strings for numbers, text, bools and
 * enumerations. Placeholders carry an argument index, an optional width and an optional format,
 * which is either a standard letter with digits or a custom pattern. Most tests build a list of
 * results and expected texts and pass it to ExpectAll. A format that cannot be applied does not
 * throw: Format logs an error and returns its format text, while ToString falls back to the
 * value's default text.
 */
#include "base/Format.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace FormatTestLocal {

namespace {

VESK_ENUM(FormatSampleKind, int, (Batter, 0), (Pitcher, 1))

using Text::Format;

// The result is a std::string, so comparing it with want compares characters and not pointers.
struct Case {
    std::string got;
    const char* want;
};

void ExpectAll(const std::initializer_list<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, IntegersInStandardFormats) {
    // The D width counts digits without the sign, so -5 becomes -05, and longer numbers are not
    // cut. X shows the bits at the argument's own width: -1 gives 8 digits as an int and 16 as an
    // int64_t. G3 switches to an exponent once the number has more than three digits before the
    // point.
    ExpectAll({
        {Format("{0}", 0), "0"},
        {Format("{0}", -5), "-5"},
        {Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {Format("{0:D2}", 5), "05"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{0:D2}", 123), "123"},
        {Format("{0:d3}", 0), "000"},
        {Format("{0:D}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Format("{0:X2}", 255), "FF"},
        {Format("{0:X2}", 10), "0A"},
        {Format("{0:x}", 255), "ff"},
        {Format("{0:X}", -1), "FFFFFFFF"},
        {Format("{0:X}", std::int64_t{-1}), "FFFFFFFFFFFFFFFF"},
        {Format("{0:X8}", 0x1234), "00001234"},
        {Format("{0:X2}{1:X2}{2:X2}", std::uint8_t{149}, std::uint8_t{210}, std::uint8_t{255}), "95D2FF"},
        {Format("{0:n0}", 1234567), "1,234,567"},
        {Format("{0:n0}", -1000), "-1,000"},
        {Format("{0:n0}", 999), "999"},
        {Format("{0:N}", 1234), "1,234.00"},
        {Format("{0:n2}", std::int64_t{-1234567}), "-1,234,567.00"},
        {Format("{0:F}", 5), "5.00"},
        {Format("{0:F1}", -3), "-3.0"},
        {Format("{0:P}", 1), "100.00 %"},
        {Format("{0:P0}", 0), "0 %"},
        {Format("{0:E}", 12345), "1.234500E+004"},
        {Format("{0:e2}", 12345), "1.23e+004"},
        {Format("{0:G}", 1000), "1000"},
        {Format("{0:G3}", 12345), "1.23E+04"},
    });
}

TEST(Format, RealsCutToFifteenDigitsThenRoundedAwayFromZero) {
    // Digits are cut to 15 before the requested rounding. 2.675 is stored slightly below that
    // value, but at 15 digits it is 2.675 again, and the half goes away from zero to 2.68. R adds
    // digits when 15 would not read back to the same value, as for 0.1 + 0.2. A result that rounds
    // to zero loses its minus sign. Without a format, 123456789012345 still fits in 15 digits,
    // while 1e15 needs 16 and gets an exponent.
    ExpectAll({
        {Format("{0}", 0.1), "0.1"},
        {Format("{0}", 1.0 / 3), "0.333333333333333"},
        {Format("{0}", 0.1 + 0.2), "0.3"},
        {Format("{0}", 100.0), "100"},
        {Format("{0}", 0.0001), "0.0001"},
        {Format("{0}", 0.00001), "1E-05"},
        {Format("{0}", 123456789012345.0), "123456789012345"},
        {Format("{0}", 1e15), "1E+15"},
        {Format("{0}", -1.5e300), "-1.5E+300"},
        {Format("{0}", -0.0), "0"},
        {Format("{0:F2}", 2.675), "2.68"},
        {Format("{0:F2}", 1.005), "1.01"},
        {Format("{0:F0}", 0.5), "1"},
        {Format("{0:F0}", 2.5), "3"},
        {Format("{0:F0}", -1.5), "-2"},
        {Format("{0:F2}", -0.004), "0.00"},
        {Format("{0:F}", 123.456), "123.46"},
        {Format("{0:f5}", 12.3456789), "12.34568"},
        {Format("{0:F1}", 1e20), "100000000000000000000.0"},
        {Format("{0:N2}", 1234.5678), "1,234.57"},
        {Format("{0:n0}", 999.5), "1,000"},
        {Format("{0:n2}", 1024.0 * 1.5), "1,536.00"},
        {Format("{0:P1}", 0.125), "12.5 %"},
        {Format("{0:P}", 0.1234), "12.34 %"},
        {Format("{0:P0}", -0.5), "-50 %"},
        {Format("{0:E}", 1234.5678), "1.234568E+003"},
        {Format("{0:E2}", -0.000123), "-1.23E-004"},
        {Format("{0:E2}", 0.0), "0.00E+000"},
        {Format("{0:G3}", 1234.5), "1.23E+03"},
        {Format("{0:G3}", 0.5), "0.5"},
        {Format("{0:g}", 1e-7), "1e-07"},
        {Format("{0:R}", 0.1), "0.1"},
        {Format("{0:R}", 0.1 + 0.2), "0.30000000000000004"},
        {Format("{0:R}", 1.0 / 3), "0.33333333333333331"},
        {Format("{0:F2}", std::nan("")), "NaN"},
        {Format("{0}", std::numeric_limits<double>::infinity()), "Infinity"},
        {Format("{0:0.0}", -std::numeric_limits<double>::infinity()), "-Infinity"},
    });
}

TEST(Format, FloatsCutToSevenDigits) {
    // A float is cut to 7 digits by its own type, not widened to double first: F10 pads 0.1 with
    // zeros instead of showing the stored error. 16777216 has 8 digits and so turns into
    // 1.677722E+07, while R uses nine digits for 1.0f / 3 to keep the value exact.
    ExpectAll({
        {Format("{0}", 1.1f), "1.1"},
        {Format("{0}", 0.3333333f), "0.3333333"},
        {Format("{0}", 3.14159274f), "3.141593"},
        {Format("{0}", 1234567.0f), "1234567"},
        {Format("{0}", 16777216.0f), "1.677722E+07"},
        {Format("{0:F10}", 0.1f), "0.1000000000"},
        {Format("{0:F1}", 0.15f), "0.2"},
        {Format("{0:F0}", 100.5f), "101"},
        {Format("{0:F1}", 0.5f * 100), "50.0"},
        {Format("{0:R}", 0.1f), "0.1"},
        {Format("{0:R}", 1.0f / 3), "0.333333343"},
        {Format("{0:0.000}", 0.375f), "0.375"},
    });
}

TEST(Format, CustomFormats) {
    // Digits fill the pattern from the right and the first placeholder takes the surplus, so 0-0
    // turns 1234 into 123-4. Commas at the end of the digits each divide by 1000: 1234567 becomes
    // 1,235. The section is settled after rounding: -0.04 rounds to zero and uses the zero
    // section, or the first one if there is no third. An empty negative section falls back to the
    // first with a minus sign. Rounding can also raise the exponent, as 9.96 gives 1.0E1.
    ExpectAll({
        {Format("{0:00}", 5), "05"},
        {Format("{0:000}", 7), "007"},
        {Format("{0:0}", 1234), "1234"},
        {Format("{0:0}", 2.5), "3"},
        {Format("{0:0}", -2.5), "-3"},
        {Format("{0:0.}", 60), "60"},
        {Format("{0:0.} fps", 59.5), "60 fps"},
        {Format("{0:0.00}", 5), "5.00"},
        {Format("{0:0.00}", 3.456), "3.46"},
        {Format("{0:0.00}", 2.675), "2.68"},
        {Format("{0:0.00}", -0.001), "0.00"},
        {Format("{0:0.000}", 0.375), "0.375"},
        {Format("{0:#.000}", 0.375), ".375"},
        {Format("{0:00.00}", 1.5), "01.50"},
        {Format("{0:0.##}", 1.5), "1.5"},
        {Format("{0:0.##}", 1.0), "1"},
        {Format("{0:0.##}", 0.05), "0.05"},
        {Format("{0:0.#0}", 1.0), "1.00"},
        {Format("{0:#}", 0), ""},
        {Format("{0:#,##0}", 1234567), "1,234,567"},
        {Format("{0:#,#}", 1234567), "1,234,567"},
        {Format("{0:#,##0.00}", -1234.5), "-1,234.50"},
        {Format("{0:#,##0,}", 1234567), "1,235"},
        {Format("{0:0,,}", std::int64_t{2500000000}), "2500"},
        {Format("{0:0%}", 0.25), "25%"},
        {Format("{0:0.0%}", 0.1234), "12.3%"},
        {Format("{0:0\xE2\x80\xB0}", 0.0125), "13\xE2\x80\xB0"},
        {Format("{0:0-0}", 1234), "123-4"},
        {Format("{0:'#'0}", 5), "#5"},
        {Format("{0:\\#0}", 5), "#5"},
        {Format("{0:0' pts'}", 3), "3 pts"},
        {Format("{0:0\"%\"}", 3), "3%"},
        {Format("{0:0;(0);zero}", 5), "5"},
        {Format("{0:0;(0);zero}", -5), "(5)"},
        {Format("{0:0;(0);zero}", 0), "zero"},
        {Format("{0:0.0;(0.0)}", -0.04), "0.0"},
        {Format("{0:0.0;;zero}", -0.5), "-0.5"},
        {Format("{0:0.0;(0.0);zero}", -0.04), "zero"},
        {Format("{0:0.00E+00}", 12345.0), "1.23E+04"},
        {Format("{0:0.0e0}", 0.00123), "1.2e-3"},
        {Format("{0:0.0E0}", 9.96), "1.0E1"},
    });
}

TEST(Format, AlignmentBracesAndOtherArguments) {
    const std::string text = "abc";
    // The width is a minimum: 12345 in a field of 3 stays whole, and a negative width pads on the
    // right. Padding counts characters and not bytes, so the nine-byte text gets two spaces in a
    // field of 5. Doubled braces stand for one brace, inside a format part too. Bools and strings
    // ignore the number format, a null C string prints as nothing, and an enumeration value
    // without a member prints its number.
    ExpectAll({
        {Format("[{0,5}]", 42), "[   42]"},
        {Format("[{0,-5}]", 42), "[42   ]"},
        {Format("[{0,3}]", "12345"), "[12345]"},
        {Format("[{0,5:D2}]", 7), "[   07]"},
        {Format("[{0 , -4 }]", "ab"), "[ab  ]"},
        {Format("[{0,5}]", "\xED\x99\x8D\xEA\xB8\xB8\xEB\x8F\x99"), "[  \xED\x99\x8D\xEA\xB8\xB8\xEB\x8F\x99]"},
        {Format("{{0}}"), "{0}"},
        {Format("{{{0}}}", 5), "{5}"},
        {Format("a}}b{{"), "a}b{"},
        {Format("{0:0'}}'}", 5), "5}"},
        {Format("{0} {1}", true, false), "True False"},
        {Format("{0:D2}", true), "True"},
        {Format("{0}{1}{0}", 'x', text), "xabcx"},
        {Format("[{0}]", static_cast<const char*>(nullptr)), "[]"},
        {Format("{0:F1}", std::string("text")), "text"},
        {Format("{1}-{0}", FormatSampleKind::Pitcher, static_cast<FormatSampleKind>(7)), "7-Pitcher"},
        {Format("[LOAD.N] {0} : game resc({1:00}.{2}) load step {3}", "Main", 3, "x", 2),
         "[LOAD.N] Main : game resc(03.x) load step 2"},
    });
}

TEST(Format, MalformedFormatIsLoggedAndReturnedAsWritten) {
    struct Bad {
        std::string got;
        const char* format;
    };
    // The capture has to exist before the list below, because the Format calls run while that list
    // is being built.
    Engine::LogCapture capture;
    // The cases fall into three groups: broken placeholder syntax, an index without an argument,
    // and a format the value's type does not take, such as D2 on a real or R on an integer.
    const Bad cases[] = {
        {Format("{0", 1), "{0"},
        {Format("{0}"), "{0}"},
        {Format("{0} {1}", 1), "{0} {1}"},
        {Format("a}b", 1), "a}b"},
        {Format("{x}", 1), "{x}"},
        {Format("{ 0}", 1), "{ 0}"},
        {Format("{-1}", 1), "{-1}"},
        {Format("{0,}", 1), "{0,}"},
        {Format("{0:D2", 1), "{0:D2"},
        {Format("{0:a{b}", 1), "{0:a{b}"},
        {Format("{0:D2}", 1.5), "{0:D2}"},
        {Format("{0:X}", 2.0f), "{0:X}"},
        {Format("{0:K}", 5), "{0:K}"},
        {Format("{0:C}", 5), "{0:C}"},
        {Format("{0:R}", 5), "{0:R}"},
    };
    for (const Bad& c : cases) {
        EXPECT_EQ(c.got, c.format);
        EXPECT_TRUE(capture.Contains(Engine::LogType::Error, std::string("\"") + c.format + "\"")) << c.format;
    }
    // Each bad format must log exactly one error, so a second message for the same call would fail
    // here.
    EXPECT_EQ(capture.Count(Engine::LogType::Error), std::size(cases));
}

// Texts once built with std::to_string keep their digits: every integer width, bytes included
// (a byte prints as a number, not as a character).
template <class T>
void ExpectToStringDigits() {
    // Both ends of the range are tried, since the minimum of a signed type has no positive
    // counterpart of the same type. For unsigned types the minimum is simply 0 again.
    for (const T value : {std::numeric_limits<T>::min(), T{0}, T{7}, std::numeric_limits<T>::max()}) {
        // The unary plus promotes a byte to int, so a failure message shows a number as well.
        EXPECT_EQ(Format("{0}", value), std::to_string(value)) << +value;
        EXPECT_EQ(Text::ToString(value), std::to_string(value)) << +value;
    }
}

TEST(Format, IntegersReadAsStdToStringDid) {
    ExpectToStringDigits<std::int8_t>();
    ExpectToStringDigits<std::uint8_t>();
    ExpectToStringDigits<std::int16_t>();
    ExpectToStringDigits<std::uint16_t>();
    ExpectToStringDigits<int>();
    ExpectToStringDigits<unsigned>();
    // int64_t may be long or long long depending on the platform, so naming both types here
    // exercises either choice.
    ExpectToStringDigits<long long>();
    ExpectToStringDigits<std::int64_t>();
    ExpectToStringDigits<std::uint64_t>();
    ExpectToStringDigits<std::size_t>();
}

TEST(Format, ToStringFormatsOneValueAndFallsBackToItsDefaultText) {
    EXPECT_EQ(Text::ToString(1234567, "n0"), "1,234,567");
    EXPECT_EQ(Text::ToString(0.5f, "F1"), "0.5");
    EXPECT_EQ(Text::ToString(0.25), "0.25");
    EXPECT_EQ(Text::ToString(FormatSampleKind::Batter), "Batter");

    Engine::LogCapture capture;
    // D2 does not apply to a real. ToString returns the default text 3.5 here, where Format would
    // return the format itself, and the log quotes the bare format without braces.
    EXPECT_EQ(Text::ToString(3.5, "D2"), "3.5");
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "\"D2\""));
}

}  // namespace

}  // namespace FormatTestLocal
