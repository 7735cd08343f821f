/*
 * Pins down the text helpers: splitting, trimming, case mapping, replacing, indexing, padding and
 * joining. Most tests evaluate the helper while building a table and compare the rows in one loop
 * afterwards. Non-ASCII input is written as UTF-8 bytes, while positions and widths are expected
 * in UTF-16 units.
 */
#include "base/text/StringUtil.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace StringUtilTestLocal {

namespace {

using Strings = std::vector<std::string>;
using Text::SplitOptions;

TEST(StringUtil, SplitKeepsEmptyEntriesUnlessAsked) {
    struct Case {
        Strings got;
        Strings want;
    };
    const Case cases[] = {
        {Text::Split("1,,3", ','), {"1", "", "3"}},
        {Text::Split("", ','), {""}},
        {Text::Split(",", ','), {"", ""}},
        {Text::Split("abc", ','), {"abc"}},
        {Text::Split("a,,b,", ',', SplitOptions::RemoveEmptyEntries), {"a", "b"}},
        {Text::Split("a::b::", "::"), {"a", "b", ""}},
        {Text::Split("a:b", ""), {"a:b"}},
        {Text::SplitAny("a b\tc", " \t"), {"a", "b", "c"}},
        // A full-width comma and a comma both separate.
        {Text::SplitAny("\xEA\xB0\x80\xEF\xBC\x8C\xEB\x82\x98,x", "\xEF\xBC\x8C,"), {"\xEA\xB0\x80", "\xEB\x82\x98", "x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    // The result holds views into its source text; a string literal outlives the comparison,
    // whereas a temporary string might not.
    EXPECT_EQ(Text::SplitView("7,,x", ','), (std::vector<std::string_view>{"7", "", "x"}));
}

TEST(StringUtil, TrimDropsWhiteSpaceOrTheGivenCharacters) {
    struct Case {
        std::string got;
        const char* want;
    };
    const Case cases[] = {
        {Text::Trim("  a b  "), "a b"},
        {Text::Trim("\t\r\n x"), "x"},
        {Text::Trim("\xE3\x80\x80\xEA\xB0\x80\xC2\xA0"), "\xEA\xB0\x80"},  // ideographic and no-break spaces
        {Text::Trim("   "), ""},
        {Text::TrimStart("  a  "), "a  "},
        {Text::TrimEnd("  a  "), "  a"},
        {Text::Trim("xxaxbxx", "x"), "axb"},
        {Text::Trim("[\xEA\xB0\x80]", "[]"), "\xEA\xB0\x80"},
        {Text::Trim("**", "*"), ""},
        {Text::TrimStart("0012", "0"), "12"},
        {Text::TrimEnd("1.500", "0"), "1.5"},
    };
    // Only the ends are cut: the x inside "xxaxbxx" survives, and "1.500" loses its zeros up to
    // the 5.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_TRUE(Text::IsNullOrWhiteSpace(" \t\xE3\x80\x80"));
    EXPECT_FALSE(Text::IsNullOrWhiteSpace(" x "));
}

TEST(StringUtil, CaseMappingIsInvariant) {
    struct Case {
        const char* in;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"abcXYZ1", "ABCXYZ1", "abcxyz1"},
        {"\xC3\xA9\xC3\x80\xC3\xBF", "\xC3\x89\xC3\x80\xC5\xB8", "\xC3\xA9\xC3\xA0\xC3\xBF"},  // éÀÿ
        {"\xC4\x80\xC4\x83", "\xC4\x80\xC4\x82", "\xC4\x81\xC4\x83"},                        // Āă
        {"\xCE\xB1\xCE\xA9\xCF\x82", "\xCE\x91\xCE\xA9\xCE\xA3", "\xCE\xB1\xCF\x89\xCF\x82"},  // αΩς
        {"\xD0\xBF\xD0\x81", "\xD0\x9F\xD0\x81", "\xD0\xBF\xD1\x91"},                        // пЁ
        {"\xEF\xBD\x81\xEF\xBC\xA2", "\xEF\xBC\xA1\xEF\xBC\xA2", "\xEF\xBD\x81\xEF\xBD\x82"},  // full-width aB
        {"\xEA\xB0\x80\xFF", "\xEA\xB0\x80\xFF", "\xEA\xB0\x80\xFF"},                        // Hangul, invalid byte kept
    };
    for (const Case& c : cases) {
        // The mapping is not always reversible: ς goes up to Σ but stays ς when lowered. ÿ
        // (U+00FF) goes up to U+0178, outside its own block, so a fixed offset would not do.
        EXPECT_EQ(Text::ToUpper(c.in), c.upper) << c.in;
        EXPECT_EQ(Text::ToLower(c.in), c.lower) << c.in;
    }
    EXPECT_TRUE(Text::EqualsIgnoreCase("Hello \xC3\xA9", "hELLO \xC3\x89"));
    EXPECT_FALSE(Text::EqualsIgnoreCase("abc", "abd"));
    // Bytewise 'B' (0x42) sorts before 'a' (0x61); ignoring case puts "apple" first. On an equal
    // prefix the longer text is the greater.
    EXPECT_LT(Text::CompareIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(Text::CompareIgnoreCase("abc", "AB"), 0);
}

TEST(StringUtil, ReplaceEveryOccurrenceLeftToRight) {
    // The inserted "+-" itself contains "-", so the search must go on behind the inserted text and
    // never rescan it.
    EXPECT_EQ(Text::Replace("a-b-c", "-", "+-"), "a+-b+-c");
    // The match at 0 uses up two letters, and the single "a" left over is no match.
    EXPECT_EQ(Text::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Text::Replace("line\\nnext\\n", "\\n", "\n"), "line\nnext\n");
    EXPECT_EQ(Text::Replace("a.b", '.', ','), "a,b");
    // The capture starts here, so the one error belongs to the empty search text, which leaves the
    // input unchanged.
    Engine::LogCapture capture;
    EXPECT_EQ(Text::Replace("x", "", "y"), "x");
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 1u);
}

TEST(StringUtil, IndexesAndPaddingCountUtf16Units) {
    const std::string name = "\xED\x99\x8D\xEA\xB8\xB8\xEB\x8F\x99";  // 홍길동
    // Each syllable is three bytes in UTF-8 but one UTF-16 unit, so the second one is at 1, not 3.
    EXPECT_EQ(Text::IndexOf(name, "\xEA\xB8\xB8"), 1);
    EXPECT_EQ(Text::IndexOf("a,b,c", ',', 2), 3);
    EXPECT_EQ(Text::LastIndexOf("a,b,c", ","), 3);
    EXPECT_EQ(Text::Substring(name, 1, 1), "\xEA\xB8\xB8");
    // Three units padded to a width of 5 take two spaces; a text already wider than the width
    // comes back whole.
    EXPECT_EQ(Text::PadLeft(name, 5), "  " + name);
    EXPECT_EQ(Text::PadRight("7", 3, '0'), "700");
    EXPECT_EQ(Text::PadLeft("toolong", 3), "toolong");
}

TEST(StringUtil, JoinWritesTextsAndValues) {
    EXPECT_EQ(Text::Join(", ", Strings{"a", "b"}), "a, b");
    EXPECT_EQ(Text::Join("-", std::vector<int>{1, -2, 3}), "1--2-3");
    // 0.1f must print in its short float form; widened to double it would show extra digits. In
    // the next case a null pointer counts as an empty text and keeps both separators.
    EXPECT_EQ(Text::Join(",", std::vector<float>{1.5f, 0.1f}), "1.5,0.1");
    EXPECT_EQ(Text::Join(",", std::vector<const char*>{"a", nullptr, "c"}), "a,,c");
    EXPECT_EQ(Text::Join(",", Strings{}), "");
}

}  // namespace

}  // namespace StringUtilTestLocal
