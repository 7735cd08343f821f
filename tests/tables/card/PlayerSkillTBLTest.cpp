/*
 * Checks that the skill table keeps its rows as a list, where the first row of a card answers and
 * lookups log nothing.
 */
#include "tables/card/PlayerSkillTBL.h"

#include "tests/tables/PlayerTableFixture.h"

#include <vector>

namespace PlayerSkillTBLTestLocal {

namespace {

using PlayerSkillTBLTest = PlayerTableFixture;

TEST_F(PlayerSkillTBLTest, TheFirstRowOfACardAnswersAndAMissIsSilent) {
    // Card 8 appears twice. Unlike a repeated id in the card table, this is accepted and all three
    // rows are kept.
    ASSERT_TRUE(Load(PlayerSkillTBL::Inst(), "PlayerSkill", "8,1,2,3,4,5\n9,6,7,8,9,10\n8,11,12,13,14,15\n"));
    EXPECT_EQ(PlayerSkillTBL::Inst().ToString(), "PlayerSkill(3)");
    Engine::LogCapture log;
    const PlayerSkillData* row = PlayerSkillTBL::GetData(8);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::vector<int>(row->skill.begin(), row->skill.end()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(PlayerSkillTBL::GetData(10), nullptr);
    // No entry of any type may appear, so a missing card is reported by nullptr alone.
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace

}  // namespace PlayerSkillTBLTestLocal
