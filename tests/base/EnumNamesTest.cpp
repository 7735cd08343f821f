/*
 * Checks the name lookup that the VESK_ENUM macros generate. The macros declare the enumeration
 * together with its member list, and the templates read that list to turn values into names, text
 * into values, and the whole type into an Engine::EnumNames. Samples cover implicit values,
 * negatives, aliases, a nested type and several hundred members.
 */
#include "base/EnumNames.h"

#include "base/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Max has no value of its own and follows Charge, so it becomes 101.
VESK_ENUM(SampleMoney, int, (Gold, 0), (Cash, 1), (Charge, 100), (Max))

namespace Sample {
// Counting goes on from C, giving FB 1 and SB 2. First and Alias share 7 to test two names for one
// value.
VESK_ENUM(Lineup, int, (None, -1), (C, 0), (FB), (SB), (First, 7), (Alias, 7))

struct Holder {
    VESK_ENUM_NESTED(Kind, std::uint8_t, (A, 1), (B, 2))
};
}  // namespace Sample

// Enough members to stand for the large message enumerations.
#define SAMPLE_TEN(p) (p##0), (p##1), (p##2), (p##3), (p##4), (p##5), (p##6), (p##7), (p##8), (p##9)
// Pastes two digits onto the prefix in two steps: A becomes A0 to A9 here, and SAMPLE_TEN turns A0
// into A00 to A09.
#define SAMPLE_HUNDRED(p)                                                                                   \
    SAMPLE_TEN(p##0), SAMPLE_TEN(p##1), SAMPLE_TEN(p##2), SAMPLE_TEN(p##3), SAMPLE_TEN(p##4), SAMPLE_TEN(p##5), \
        SAMPLE_TEN(p##6), SAMPLE_TEN(p##7), SAMPLE_TEN(p##8), SAMPLE_TEN(p##9)
// Four hundreds plus Last make 401 members. Last breaks the run of values 0 to 399 with -7.
VESK_ENUM(SampleBig, int, SAMPLE_HUNDRED(A), SAMPLE_HUNDRED(B), SAMPLE_HUNDRED(C), SAMPLE_HUNDRED(D), (Last, -7))

namespace {

TEST(EnumNames, NamesBothWaysWithNextValuesAndNegatives) {
    EXPECT_EQ(static_cast<int>(SampleMoney::Max), 101);
    EXPECT_EQ(static_cast<int>(Sample::Lineup::SB), 2);
    struct Case {
        Sample::Lineup value;
        const char* name;
    };
    const Case cases[] = {
        {Sample::Lineup::None, "None"}, {Sample::Lineup::C, "C"}, {Sample::Lineup::FB, "FB"},
        {Sample::Lineup::SB, "SB"},     {Sample::Lineup::First, "First"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnumName(c.value), c.name);
        EXPECT_EQ(EnumParse<Sample::Lineup>(c.name), c.value);
    }
    EXPECT_EQ(EnumName(Sample::Holder::Kind::B), "B");
    EXPECT_EQ(EnumTypeName<Sample::Holder::Kind>(), "Kind");
}

TEST(EnumNames, UndefinedValuesPrintTheirNumber) {
    EXPECT_EQ(EnumName(static_cast<SampleMoney>(7)), "7");
    EXPECT_EQ(EnumName(static_cast<Sample::Lineup>(-5)), "-5");
    // The underlying type is a byte, yet the value must print as digits and not as a character.
    EXPECT_EQ(EnumName(static_cast<Sample::Holder::Kind>(200)), "200");
    EXPECT_EQ(EnumTryName(static_cast<SampleMoney>(7)), std::nullopt);
    // Lying between the smallest and largest member is not enough: 2 falls in the gap between Cash
    // and Charge.
    EXPECT_FALSE(EnumIsDefined(static_cast<SampleMoney>(2)));
    EXPECT_TRUE(EnumIsDefined(SampleMoney::Charge));
}

TEST(EnumNames, AliasesParseButTheFirstNamesTheValue) {
    // Both names hold 7, and the one declared first wins when a value is printed.
    EXPECT_EQ(EnumName(Sample::Lineup::Alias), "First");
    EXPECT_EQ(EnumParse<Sample::Lineup>("Alias"), Sample::Lineup::First);
}

TEST(EnumNames, ParseIsCaseSensitiveUnlessAskedAndTakesNumbers) {
    struct Case {
        const char* text;
        bool ignoreCase;
        std::optional<SampleMoney> want;
    };
    // Surrounding spaces are ignored, but the rest must match in full: 1x is neither a name nor a
    // number. A number is accepted without a matching member as long as it fits the underlying
    // type, which 99999999999 does not.
    const Case cases[] = {
        {"Cash", false, SampleMoney::Cash},
        {"cash", false, std::nullopt},
        {"cASH", true, SampleMoney::Cash},
        {" Charge ", false, SampleMoney::Charge},
        {"100", false, SampleMoney::Charge},
        {"-3", false, static_cast<SampleMoney>(-3)},
        {"55", false, static_cast<SampleMoney>(55)},  // a number needs no member
        {"99999999999", false, std::nullopt},
        {"Gold1", false, std::nullopt},
        {"1x", false, std::nullopt},
        {"", false, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(EnumParse<SampleMoney>(c.text, c.ignoreCase), c.want) << c.text;
    // 300 exceeds the byte's 255 and is refused instead of wrapping to 44.
    EXPECT_EQ(EnumParse<Sample::Holder::Kind>("300"), std::nullopt);
}

TEST(EnumNames, ValuesInDeclarationOrder) {
    EXPECT_EQ(EnumValues<SampleMoney>(), (std::vector<SampleMoney>{SampleMoney::Gold, SampleMoney::Cash,
                                                                   SampleMoney::Charge, SampleMoney::Max}));
    const Engine::EnumNames names = ToEngineEnumNames<Sample::Lineup>();
    EXPECT_EQ(names.typeName(), "Lineup");
    EXPECT_EQ(names.members(), (std::vector<std::pair<std::string, std::int64_t>>{
                                   {"None", -1}, {"C", 0}, {"FB", 1}, {"SB", 2}, {"First", 7}, {"Alias", 7}}));
}

TEST(EnumNames, LargeEnumerationsKeepEveryMember) {
    const std::vector<SampleBig>& values = EnumValues<SampleBig>();
    ASSERT_EQ(values.size(), 401u);
    EXPECT_EQ(values.front(), SampleBig::A00);
    EXPECT_EQ(values.back(), SampleBig::Last);
    EXPECT_EQ(static_cast<int>(SampleBig::D99), 399);
    EXPECT_EQ(EnumName(SampleBig::C42), "C42");
    EXPECT_EQ(EnumParse<SampleBig>("B07"), SampleBig::B07);
    EXPECT_EQ(EnumName(SampleBig::Last), "Last");
    // Stops one short of the end because Last is -7 and not its index.
    for (std::size_t i = 0; i + 1 < values.size(); ++i) ASSERT_EQ(static_cast<int>(values[i]), static_cast<int>(i));
}

TEST(EnumNames, FormatPrintsMemberNames) {
    EXPECT_EQ(Text::Format("{0}/{1}", SampleMoney::Cash, static_cast<SampleMoney>(9)), "Cash/9");
}

}  // namespace
