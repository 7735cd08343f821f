/*
 * Checks the kind and emblem tables: a repeated key is accepted at load, the first of its rows
 * answers, and a miss returns null without a log. The remaining tests feed the kind table cells it
 * must refuse, which surface as a TableLoadError from Initialize.
 */
#include "tables/define/PlayerDefineKindTBL.h"

#include "base/TableLoadError.h"
#include "tables/define/PlayerDefineEmblemTBL.h"
#include "tests/tables/PlayerTableFixture.h"

#include <string>
#include <vector>

namespace PlayerDefineKindTBLTestLocal {

namespace {

using PlayerDefineKindTBLTest = PlayerTableFixture;

// The cells under test come in as text, so a row can also carry values that do not parse.
std::string KindRow(std::string_view kind, std::string_view year, std::string_view team, int skillMax) {
    return std::string(kind) + ",900," + std::string(year) + "," + std::string(team) + ",5001,3," +
           std::to_string(skillMax) + ",9,2,10,bg,frame,fx\n";
}

TEST_F(PlayerDefineKindTBLTest, TheFirstRowOfAKindAnswersAndAMissIsSilent) {
    ASSERT_TRUE(Load(PlayerDefineKindTBL::Inst(), "PlayerDefineKind",
                     KindRow("1", "0", "0", 1) + KindRow("2", "1", "2", 2) + KindRow("2", "3", "4", 5)));
    Engine::LogCapture log;
    const PlayerDefineKindData* star = PlayerDefineKindTBL::GetData(2);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->kind, CardKindType::Star);
    EXPECT_EQ(star->skillMaxCount, 2);
    EXPECT_EQ((std::vector<int>{star->teamDeckUse_Year, star->teamDeckUse_Team}), (std::vector<int>{1, 2}));
    EXPECT_EQ((std::vector<std::string>{star->frontBG, star->bottomBG, star->cardEffect}),
              (std::vector<std::string>{"bg", "frame", "fx"}));
    EXPECT_EQ(PlayerDefineKindTBL::GetData(7), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    // The second row of kind 2 is hidden from GetData but still kept in the full list.
    EXPECT_EQ(PlayerDefineKindTBL::GetDatas().size(), 3u);
}

TEST_F(PlayerDefineKindTBLTest, DeckUseCellsAreBytes) {
    struct Case {
        std::string_view year, team;
        bool loads;
    };
    // 0 and 255 are the ends of the byte range; 256, 300 and -1 fall outside it, and "Star" is no
    // number.
    const Case cases[] = {{"0", "255", true}, {"255", "0", true}, {"300", "0", false},
                          {"0", "256", false}, {"-1", "0", false}, {"Star", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "," << c.team);
        // Empties the shared instance, so no row of the previous case is left when this one loads.
        PlayerDefineKindTBL::Inst().Destroy();
        Provide("PlayerDefineKind", KindRow("1", c.year, c.team, 1));
        if (c.loads) {
            EXPECT_TRUE(PlayerDefineKindTBL::Inst().Initialize());
        } else {
            EXPECT_THROW(PlayerDefineKindTBL::Inst().Initialize(), TableLoadError);
        }
    }
}

TEST_F(PlayerDefineKindTBLTest, AKindIsANumberNotAMemberName) {
    // The number 2 loads as CardKindType::Star, but the name itself is refused.
    Provide("PlayerDefineKind", KindRow("Star", "0", "0", 1));
    EXPECT_THROW(PlayerDefineKindTBL::Inst().Initialize(), TableLoadError);
}

TEST_F(PlayerDefineKindTBLTest, TheFirstEmblemOfAnIdAnswersAndAMissIsSilent) {
    // The rows differ only in the last cell, which shows which one answered.
    ASSERT_TRUE(Load(PlayerDefineEmblemTBL::Inst(), "PlayerDefineEmblem", "3,MVP,emblem_a\n3,MVP,emblem_b\n"));
    Engine::LogCapture log;
    EXPECT_EQ(PlayerDefineEmblemTBL::GetData(3)->cardFrontEmblem, "emblem_a");
    EXPECT_EQ(PlayerDefineEmblemTBL::GetData(4), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace

}  // namespace PlayerDefineKindTBLTestLocal
