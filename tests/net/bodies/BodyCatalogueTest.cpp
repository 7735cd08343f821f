/*
 * Holds the shared list of body cases, turns hex text into bytes and back, and runs the check of
 * each listed case. A last test looks a body type up by server and number.
 */
#include "tests/net/bodies/BodyCases.h"

#include "base/net/body/Catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace BodyCases {

std::vector<Record>& All() {
    // Built on the first call, so static initialisers in other files can add cases whatever order
    // they run in.
    static std::vector<Record> cases;
    return cases;
}

std::vector<std::uint8_t> Hex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    // First digit of an unfinished pair, or -1 between pairs. Spaces are skipped even inside a
    // pair, so "0 a" and "0a" both give one byte, 10.
    int high = -1;
    for (const char c : text) {
        if (c == ' ') continue;
        const int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (digit < 0) throw std::invalid_argument(std::string("not a hex digit: ") + c);
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) throw std::invalid_argument("an odd number of hex digits");
    return bytes;
}

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t b : bytes) {
        if (!text.empty()) text += ' ';
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

}  // namespace BodyCases

namespace {

TEST(BodyCatalogue, EveryBodyWritesItsLayoutAndReadsItBack) {
    for (const BodyCases::Record& c : BodyCases::All()) {
        SCOPED_TRACE(c.name);
        // A check returns text, and an empty text means the case passed.
        EXPECT_EQ(c.check(), "");
    }
}

TEST(BodyCatalogue, ADispatchByNumberFindsTheBodyType) {
    bool found = false;
    EXPECT_TRUE(Net::VisitBody(Net::AllBodies{}, Net::SERVER_TYPE::GSERVER,
                               static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::R_ACCOUNT_LOGIN),
                               [&]<class B>() { found = std::is_same_v<B, Net::Body::R_ACCOUNT_LOGIN>; }));
    EXPECT_TRUE(found);
    // No body of this server has number 1, so the visitor finds nothing and returns false.
    EXPECT_FALSE(Net::VisitBody(Net::AllBodies{}, Net::SERVER_TYPE::GSERVER, 1, [&]<class B>() {}));
}

}  // namespace
