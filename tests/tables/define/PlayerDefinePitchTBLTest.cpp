/*
 * Checks how rows of the pitch table and the overall value table map to their fields, and how the
 * pitch table treats ids without a row. A row builder supplies complete pitch lines in which the
 * id, the third cell and the turn can vary.
 */
#include "tables/define/PlayerDefinePitchTBL.h"

#include "base/TableLoadError.h"
#include "tables/define/PlayerDefineOverallValueTBL.h"
#include "tests/tables/PlayerTableFixture.h"

#include <string>
#include <vector>

namespace PlayerDefinePitchTBLTestLocal {

namespace {

using PlayerDefinePitchTBLTest = PlayerTableFixture;

std::string PitchRow(std::string_view id, std::string_view ignored, std::string_view turn = "3") {
    return std::string(id) + ",12," + std::string(ignored) + ",901,902,P_throw_SLD," + std::string(turn) +
           ",40,50,60,70,80,90,0.5,0.25,-0.5,1.5,0.75\n";
}

TEST_F(PlayerDefinePitchTBLTest, ReadsEveryColumnButTheThird) {
    // The third cell would fail the load if it were parsed as a number, so a successful load shows
    // that it is skipped.
    ASSERT_TRUE(Load(PlayerDefinePitchTBL::Inst(), "PlayerDefinePitch", PitchRow("12", "not a number")));
    const PlayerDefinePitch* row = PlayerDefinePitchTBL::GetData(12);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ballKind, BallKind::_SLD);
    EXPECT_EQ((std::vector<int>{row->ballString, row->commonString, row->pitchTurn}), (std::vector<int>{901, 902, 3}));
    EXPECT_EQ(row->animation, "P_throw_SLD");
    EXPECT_EQ(std::vector<int>(row->pitchStatSection.begin(), row->pitchStatSection.end()),
              (std::vector<int>{40, 50, 60, 70, 80, 90}));
    // These fractions are exact in binary, so comparing floats for equality is reliable here.
    EXPECT_EQ((std::vector<float>{row->pitchStartX100, row->pitchStartX40, row->pitchStartY100, row->pitchStartY40,
                                  row->pitchDistanceOffset}),
              (std::vector<float>{0.5f, 0.25f, -0.5f, 1.5f, 0.75f}));
}

TEST_F(PlayerDefinePitchTBLTest, IdsBelowOneAreEmptySlotsAndAreNotLogged) {
    ASSERT_TRUE(Load(PlayerDefinePitchTBL::Inst(), "PlayerDefinePitch", PitchRow("1", "4FB")));
    Engine::LogCapture log;
    EXPECT_EQ(PlayerDefinePitchTBL::GetData(0), nullptr);
    EXPECT_EQ(PlayerDefinePitchTBL::GetData(-5), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    // Only an id above zero that has no row is an error. The capture was still empty before this
    // call, so the list below holds just this miss.
    EXPECT_EQ(PlayerDefinePitchTBL::GetData(9999), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] PlayerDefinePitchTBL(1) : player(9999) is not exists!"});
}

TEST_F(PlayerDefinePitchTBLTest, TheTurnAndThresholdsAreBytes) {
    // 256 is one above the largest byte, so the load must throw instead of wrapping the turn to 0.
    Provide("PlayerDefinePitch", PitchRow("1", "x", "256"));
    EXPECT_THROW(PlayerDefinePitchTBL::Inst().Initialize(), TableLoadError);
}

TEST_F(PlayerDefinePitchTBLTest, OverallWeightsAreFloatsAndTheDefenseValueStaysZero) {
    ASSERT_TRUE(Load(PlayerDefineOverallValueTBL::Inst(), "PlayerDefineOverallValue", "10,0.25,0.5,0.125,1,2.5\n"));
    const PlayerDefineOverallValueData* row = PlayerDefineOverallValueTBL::GetData(10);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::vector<float>(row->statWeight.begin(), row->statWeight.end()),
              (std::vector<float>{0.25f, 0.5f, 0.125f, 1.0f, 2.5f}));
    // The six cells are the id and five weights; no cell is left for this field.
    EXPECT_EQ(row->defenseValue, 0.0f);
}

}  // namespace

}  // namespace PlayerDefinePitchTBLTestLocal
