/*
 * Checks which column feeds which entry in the batter report, pitcher report and condition tables.
 * Rows are numbered by column, loaded through the fixture, and turned back into column numbers for
 * comparison. Both report tables leave entry 0 of their first array unused, which is the offset
 * these tests protect.
 */
#include "base/TableLoadError.h"
#include "base/play/SwingzoneArea.h"
#include "club/records/PitchCourse.h"
#include "tables/card/PlayerConditionTBL.h"
#include "tables/card/PlayerReportBatterTBL.h"
#include "tables/card/PlayerReportPitcherTBL.h"
#include "tests/tables/PlayerTableFixture.h"

#include <array>
#include <string>
#include <vector>

namespace PlayerReportTablesTestLocal {

namespace {

using PlayerReportTablesTest = PlayerTableFixture;

// A row of `cells` cells whose cell c holds 100 + c, so every entry names its column.
std::string NumberedRow(int id, int cells) {
    std::string text = std::to_string(id);
    // The id counts as one of the cells, so the loop stops at cells - 1: with 18 cells the last
    // value is 117.
    for (int col = 1; col < cells; ++col) text += "," + std::to_string(100 + col);
    return text + "\n";
}

// The column each entry comes from, 0 for an entry without one.
template <size_t N>
std::vector<int> Columns(const std::array<int, N>& entries) {
    std::vector<int> columns;
    // A loaded value is at least 101, so 0 can only mean an entry that no column filled. A value
    // of 109 turns back into column 9.
    for (int value : entries) columns.push_back(value == 0 ? 0 : value - 100);
    return columns;
}

TEST_F(PlayerReportTablesTest, BatterZonesStartAtEntryOneAndHitWeightsFollow) {
    // The 18 cells are the card id, nine zones and eight hit weights.
    ASSERT_TRUE(Load(PlayerReportBatterTBL::Inst(), "PlayerReportBatter", NumberedRow(21, 18)));
    const PlayerReportBatterData* row = PlayerReportBatterTBL::GetData(21);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Columns(row->courseAVG), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Columns(row->hitWeight), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17}));
    // The enum value indexes the array directly, with no added offset, because entry 0 is left
    // free.
    EXPECT_EQ(row->courseAVG[static_cast<size_t>(SwingzoneArea::Bottom_right)], 109);
}

TEST_F(PlayerReportTablesTest, PitcherCoursesStartAtEntryOneAndPitchWeightsFollow) {
    // The 22 cells are the card id, thirteen courses and eight pitch weights, one weight for each
    // pitch slot.
    ASSERT_TRUE(Load(PlayerReportPitcherTBL::Inst(), "PlayerReportPitcher", NumberedRow(22, 22)));
    const PlayerReportPitcherData* row = PlayerReportPitcherTBL::GetData(22);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Columns(row->courseWeight), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(Columns(row->pitchWeight), (std::vector<int>{14, 15, 16, 17, 18, 19, 20, 21}));
    // Entry 1 + course weighs each course.
    EXPECT_EQ(row->courseWeight[1 + static_cast<size_t>(PitchCourse::Center)], 105);
}

TEST_F(PlayerReportTablesTest, ConditionRatesFillTheFirstFiveEntries) {
    ASSERT_TRUE(Load(PlayerConditionTBL::Inst(), "PlayerCondition", "3,10,20,30,40,50\n"));
    const PlayerConditionData* row = PlayerConditionTBL::GetData(3);
    ASSERT_NE(row, nullptr);
    // The array has seven entries but the row only five rates, so the last two stay 0.
    EXPECT_EQ(std::vector<int>(row->rate.begin(), row->rate.end()), (std::vector<int>{10, 20, 30, 40, 50, 0, 0}));
}

TEST_F(PlayerReportTablesTest, AShortReportRowFailsTheLoad) {
    std::string text = NumberedRow(22, 22);
    // Removes the 22nd cell, the last pitch weight, which is enough to make the load throw.
    text.erase(text.rfind(','));
    Provide("PlayerReportPitcher", text + "\n");
    EXPECT_THROW(PlayerReportPitcherTBL::Inst().Initialize(), TableLoadError);
}

}  // namespace

}  // namespace PlayerReportTablesTestLocal
