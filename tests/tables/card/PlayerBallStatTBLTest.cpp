/*
 * Checks how a row of PlayerBallStat splits into eight pitch slots and how a slot is found by card
 * and pitch. Texts are built cell by cell so that a value tells where it came from, then go
 * through the table's own loader. The last test shows that a row with a missing cell is refused by
 * an exception.
 */
#include "tables/card/PlayerBallStatTBL.h"

#include "base/TableLoadError.h"
#include "tests/tables/PlayerTableFixture.h"

#include <string>
#include <vector>

namespace PlayerBallStatTBLTestLocal {

namespace {

using PlayerBallStatTBLTest = PlayerTableFixture;

// A row whose cell c holds 1000 + c after the card id, so every field names its column.
std::string NumberedRow(int cardTID) {
    std::string text = std::to_string(cardTID);
    // The 56 cells are eight slots of seven, one pitch id and six values each.
    for (int col = 1; col <= 56; ++col) text += "," + std::to_string(1000 + col);
    return text + "\n";
}

TEST_F(PlayerBallStatTBLTest, EachSlotTakesSevenCellsAfterTheCardId) {
    ASSERT_TRUE(Load(PlayerBallStatTBL::Inst(), "PlayerBallStat", NumberedRow(5)));
    const PlayerBallStatData* row = PlayerBallStatTBL::GetData(5);
    ASSERT_NE(row, nullptr);
    struct Case {
        int slot;
        int pitchColumn;
        std::vector<int> statColumns;
    };
    // Slot s starts at column 1 + 7 * s: slot 3 has its pitch id in column 22 and its values in
    // columns 23 to 28.
    const Case cases[] = {
        {0, 1, {2, 3, 4, 5, 6, 7}},        {1, 8, {9, 10, 11, 12, 13, 14}},
        {3, 22, {23, 24, 25, 26, 27, 28}}, {7, 50, {51, 52, 53, 54, 55, 56}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const PlayerPitchStat& slot = row->ballStat[static_cast<size_t>(c.slot)];
        EXPECT_EQ(slot.pitchTID, 1000 + c.pitchColumn);
        std::vector<int> expected;
        for (int col : c.statColumns) expected.push_back(1000 + col);
        EXPECT_EQ(std::vector<int>(slot.stats.begin(), slot.stats.end()), expected);
    }
}

TEST_F(PlayerBallStatTBLTest, GetBallStatFindsTheFirstValidSlotOfThePitch) {
    // Slots: pitch 12, pitch 5, empty (0), pitch 12 again, then empty ones.
    std::string text = "7";
    const int pitches[8] = {12, 5, 0, 12, 0, 0, 0, 0};
    for (int slot = 0; slot < 8; ++slot) {
        text += "," + std::to_string(pitches[slot]);
        // Values are above zero even in slots with pitch 0, so the pitch id alone makes those
        // slots empty.
        for (int value = 1; value <= 6; ++value) text += "," + std::to_string(slot * 10 + value);
    }
    ASSERT_TRUE(Load(PlayerBallStatTBL::Inst(), "PlayerBallStat", text + "\n"));
    const PlayerBallStatData* row = PlayerBallStatTBL::GetData(7);

    Engine::LogCapture log;
    // Comparing addresses, not contents, proves that slot 0 is returned and not slot 3, which
    // holds pitch 12 too.
    EXPECT_EQ(PlayerBallStatTBL::GetBallStat(7, 12), &row->ballStat[0]);
    EXPECT_EQ(PlayerBallStatTBL::GetBallStat(7, 5), &row->ballStat[1]);
    // Empty slots carry the id 0, and still 0 never matches.
    EXPECT_EQ(PlayerBallStatTBL::GetBallStat(7, 0), nullptr);
    // A known card without the pitch is a silent miss; only an unknown card, as with 8 below, logs
    // an error.
    EXPECT_EQ(PlayerBallStatTBL::GetBallStat(7, 3), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    EXPECT_EQ(PlayerBallStatTBL::GetBallStat(8, 12), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] PlayerBallStatTBL(1) : player(8) is not exists!"});
}

TEST_F(PlayerBallStatTBLTest, ARowShortOfTheLastValueFailsTheLoad) {
    std::string text = NumberedRow(5);
    // Cutting from the last comma removes just column 56. One missing value is enough to make the
    // load throw; it is not filled with 0.
    text.erase(text.rfind(','));
    Provide("PlayerBallStat", text + "\n");
    EXPECT_THROW(PlayerBallStatTBL::Inst().Initialize(), TableLoadError);
}

}  // namespace

}  // namespace PlayerBallStatTBLTestLocal
