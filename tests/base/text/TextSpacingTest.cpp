#include "base/text/TextSpacing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TextSpacingTestLocal {

namespace {

TEST(TextSpacing, ShortNamesSpreadByTheirLengthInCharacters) {
    struct Case {
        std::string in;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"A", "A"},
        {"AB", "A     B"},
        {"ABC", "A   B   C"},
        {"ABCD", "A B C D"},
        {"ABCDE", "ABCDE"},
        {"김철", "김     철"},
        {"홍길동", "홍   길   동"},
        {"é1", "é     1"},                          // two-byte characters
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80     \xF0\x9F\x98\x80"},  // four-byte ones
        // A sequence cut short by the end is one character, and no byte is lost or read past.
        {"A\xEA\xB9", "A     \xEA\xB9"},
        // A stray continuation byte counts as a character of its own.
        {"\x80" "AB", "\x80   A   B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Text::SpaceShortName(c.in), c.out);
    }
}

}  // namespace

}  // namespace TextSpacingTestLocal
