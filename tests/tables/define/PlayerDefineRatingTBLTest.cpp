/*
 * Checks that a rating is found by the statistic in its third cell, by enumerator or plain number,
 * and that a miss is logged.
 */
#include "tables/define/PlayerDefineRatingTBL.h"

#include "tests/tables/PlayerTableFixture.h"

#include <string>
#include <vector>

namespace PlayerDefineRatingTBLTestLocal {

namespace {

using PlayerDefineRatingTBLTest = PlayerTableFixture;

TEST_F(PlayerDefineRatingTBLTest, TheFirstRowOfAStatisticAnswers) {
    // Rows 2 and 3 both hold 51, the number of AllStat, so the first one's 100 must answer, not
    // 70.
    ASSERT_TRUE(Load(PlayerDefineRatingTBL::Inst(), "PlayerDefineRating", "1,1,0,10\n2,1,51,100\n3,2,51,70\n"));
    EXPECT_EQ(PlayerDefineRatingTBL::GetData(AddStatType::AllStat)->rating, 100);
    EXPECT_EQ(PlayerDefineRatingTBL::GetData(0)->tID, 1);
}

TEST_F(PlayerDefineRatingTBLTest, AMissNamesTheStatisticOrItsNumber) {
    ASSERT_TRUE(Load(PlayerDefineRatingTBL::Inst(), "PlayerDefineRating", "1,1,0,10\n"));
    Engine::LogCapture log;
    EXPECT_EQ(PlayerDefineRatingTBL::GetData(AddStatType::AllStat), nullptr);
    // 77 has no enumerator name, so the message falls back to the number.
    EXPECT_EQ(PlayerDefineRatingTBL::GetData(77), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] PlayerDefineRatingTBL(1) : addStatType(AllStat) is not exists!",
                                        "[TBL] PlayerDefineRatingTBL(1) : addStatType(77) is not exists!"}));
}

}  // namespace

}  // namespace PlayerDefineRatingTBLTestLocal
