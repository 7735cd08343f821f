/*
 * Checks the split of positions into pitchers and batters, which needs no loaded table, and the
 * errors logged when a position has no row.
 */
#include "tables/define/PlayerDefineMainPositionTBL.h"

#include "tests/tables/PlayerTableFixture.h"

#include <string>
#include <vector>

namespace PlayerDefineMainPositionTBLTestLocal {

namespace {

using PlayerDefineMainPositionTBLTest = PlayerTableFixture;

TEST_F(PlayerDefineMainPositionTBLTest, PitcherAndBatterSplitEveryPosition) {
    struct Case {
        int position;
        bool pitcher;
    };
    // Pitchers are 1 and 10 to 12. Everything else counts as a batter, including -1, 0 and numbers
    // such as 99 that are no real position.
    const Case cases[] = {{-1, false}, {0, false},  {1, true},   {2, false},  {9, false},  {10, true},
                          {11, true},  {12, true},  {13, false}, {14, false}, {99, false}, {-7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const PlayerPosition position = PlayerDefineMainPositionTBL::ParsePosition(c.position);
        // Parsing keeps the number as it is: 99 stays 99 instead of turning into a default.
        EXPECT_EQ(static_cast<int>(position), c.position);
        EXPECT_EQ(PlayerDefineMainPositionTBL::IsPitcher(position), c.pitcher);
        EXPECT_EQ(PlayerDefineMainPositionTBL::IsBatter(position), !c.pitcher);
        EXPECT_EQ(PlayerDefineMainPositionTBL::IsBatter(c.position), !c.pitcher);
    }
}

TEST_F(PlayerDefineMainPositionTBLTest, AMissNamesThePositionOrItsNumber) {
    ASSERT_TRUE(Load(PlayerDefineMainPositionTBL::Inst(), "PlayerDefineMainPosition", "2,900,920\n"));
    EXPECT_EQ(PlayerDefineMainPositionTBL::GetData(PlayerPosition::C)->commonStrID, 920);
    Engine::LogCapture log;
    EXPECT_EQ(PlayerDefineMainPositionTBL::GetData(PlayerPosition::SS), nullptr);
    // 40 has no enumerator name, so the message shows the number where SS shows its name.
    EXPECT_EQ(PlayerDefineMainPositionTBL::GetData(PlayerDefineMainPositionTBL::ParsePosition(40)), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] PlayerDefineMainPosition(1) : pos(SS) is not exists!",
                                        "[TBL] PlayerDefineMainPosition(1) : pos(40) is not exists!"}));
}

}  // namespace

}  // namespace PlayerDefineMainPositionTBLTestLocal
