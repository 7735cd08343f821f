/*
 * Checks a UTF-16 view of UTF-8 strings: length, substring, search and single units are all
 * counted in 16-bit units, so an emoji counts as two. Invalid bytes and halves of surrogate pairs
 * become U+FFFD, and arguments out of range are clamped with an error logged.
 */
#include "base/text/Utf16.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <string>

namespace Utf16TestLocal {

namespace {

// "홍길동" (three Hangul syllables) and U+1F600 (one emoji, a surrogate pair).
const std::string Hong = "\xED\x99\x8D";
const std::string Gil = "\xEA\xB8\xB8";
const std::string Dong = "\xEB\x8F\x99";
// Within one file such constants are initialised in the order they are declared, so this must stay
// below the three parts it joins.
const std::string Name = Hong + Gil + Dong;
const std::string Emoji = "\xF0\x9F\x98\x80";
const std::string Fffd = "\xEF\xBF\xBD";

TEST(Utf16, LengthCountsCodeUnitsAndOneUnitPerInvalidSequence) {
    struct Case {
        std::string text;
        int units;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {Name, 3},
        {Emoji, 2},
        {"a" + Emoji + "b", 4},
        {"\xC3\xA9", 1},         // é
        {"\xFF", 1},             // never valid
        {"\xE0\x80", 2},         // overlong lead, then a stray continuation
        {"\xED\xA0\x80", 3},     // an encoded surrogate is three invalid bytes
        {"\xE1\x80", 1},         // truncated three-byte sequence
        {"\xF0\x9F\x98", 1},     // truncated emoji
        {"\xF4\x90\x80\x80", 4}, // above U+10FFFF
    };
    // A cut-off but valid prefix such as E1 80 is one unit. In ED A0 80 the second byte may not
    // follow ED, so each of the three bytes counts alone.
    for (const Case& c : cases) EXPECT_EQ(Text::Utf16Length(c.text), c.units) << c.text;
}

TEST(Utf16, SubstringCutsByUnitsAndReplacesHalfPairs) {
    struct Case {
        std::string text;
        int start;
        int length;
        std::string want;
    };
    const Case cases[] = {
        {Name + "abc", 1, 2, Gil + Dong},
        {Name, 3, 0, ""},
        {"a" + Emoji + "b", 1, 2, Emoji},
        {"a" + Emoji + "b", 2, 2, Fffd + "b"},
        {"a" + Emoji + "b", 0, 2, "a" + Fffd},
        {"x\xFFy", 1, 2, Fffd + "y"},
        {"plain ascii", 6, 5, "ascii"},
    };
    Engine::LogCapture capture;
    // "a" + Emoji + "b" has the units a, D83D, DE00, b. Starting at 2 for 2 units takes DE00 and
    // b, and the lone half turns into U+FFFD.
    for (const Case& c : cases) EXPECT_EQ(Text::Utf16Substring(c.text, c.start, c.length), c.want) << c.text;
    EXPECT_EQ(Text::Utf16Substring(Name, 1), Gil + Dong);
    // A start equal to the length is still in range, so the {Name, 3, 0} row logs nothing.
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 0u);
}

TEST(Utf16, OutOfRangeArgumentsAreClampedAndLogged) {
    Engine::LogCapture capture;
    EXPECT_EQ(Text::Utf16Substring("abc", 2, 5), "c");
    EXPECT_EQ(Text::Utf16Substring("abc", -1, 2), "ab");
    EXPECT_EQ(Text::Utf16Substring("abc", 4), "");
    EXPECT_EQ(Text::Utf16At("abc", 3), u'\0');
    EXPECT_EQ(Text::Utf16IndexOf("abc", "c", 9), -1);
    // One error for each of the five calls above.
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 5u);
}

TEST(Utf16, IndexOfAndAtCountUnits) {
    // In units: emoji 0-1, x 2, emoji 3-4, x 5. An empty search text is found at the start index
    // itself.
    const std::string mixed = Emoji + "x" + Emoji + "x";
    EXPECT_EQ(Text::Utf16IndexOf(Name, Dong), 2);
    EXPECT_EQ(Text::Utf16IndexOf(mixed, "x"), 2);
    EXPECT_EQ(Text::Utf16IndexOf(mixed, "x", 3), 5);
    EXPECT_EQ(Text::Utf16IndexOf(mixed, "y"), -1);
    EXPECT_EQ(Text::Utf16IndexOf(mixed, "", 4), 4);
    EXPECT_EQ(Text::Utf16LastIndexOf(mixed, Emoji), 3);
    EXPECT_EQ(Text::Utf16At("a" + Emoji, 0), u'a');
    EXPECT_EQ(Text::Utf16At("a" + Emoji, 1), u'\xD83D');
    EXPECT_EQ(Text::Utf16At("a" + Emoji, 2), u'\xDE00');
    EXPECT_EQ(Text::Utf16At(Name, 1), u'\xAE38');
}

TEST(Utf16, ConversionsRoundTripAndReplaceInvalidInput) {
    const std::string text = Name + Emoji + "abc";
    EXPECT_EQ(Text::Utf8ToUtf16("a" + Emoji), (std::u16string{u'a', u'\xD83D', u'\xDE00'}));
    EXPECT_EQ(Text::Utf16ToUtf8(Text::Utf8ToUtf16(text)), text);
    // The literal is split because "\xFFa" would be read as one longer hex escape.
    EXPECT_EQ(Text::Utf8ToUtf16("\xFF" "a"), (std::u16string{u'\xFFFD', u'a'}));
    EXPECT_EQ(Text::Utf16ToUtf8(std::u16string{u'\xD800', u'a', u'\xDC00'}), Fffd + "a" + Fffd);
}

}  // namespace

}  // namespace Utf16TestLocal
