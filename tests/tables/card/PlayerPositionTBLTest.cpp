/*
 * Loads one card with eleven position values and checks each entry of the position array,
 * including those that no column fills.
 */
#include "tables/card/PlayerPositionTBL.h"

#include "base/play/PlayerPosition.h"
#include "tests/tables/PlayerTableFixture.h"

namespace PlayerPositionTBLTestLocal {

namespace {

using PlayerPositionTBLTest = PlayerTableFixture;

TEST_F(PlayerPositionTBLTest, ColumnsFillCatcherToCloserAndLeaveTheRestZero) {
    // After card id 40, column c holds 100 + c, so a value of 105 can only come from column 5.
    ASSERT_TRUE(Load(PlayerPositionTBL::Inst(), "PlayerPosition", "40,101,102,103,104,105,106,107,108,109,110,111\n"));
    const PlayerPositionData* row = PlayerPositionTBL::GetData(40);
    ASSERT_NE(row, nullptr);
    struct Case {
        PlayerPosition position;
        int value;  // 100 + its column, or 0 without one
    };
    // The columns start at C, not at the first entry. DH, P and BENCH have no column and must read
    // 0, so a loader that filled from entry 0 would fail at once.
    const Case cases[] = {
        {PlayerPosition::DH, 0},    {PlayerPosition::P, 0},     {PlayerPosition::C, 101},   {PlayerPosition::FB, 102},
        {PlayerPosition::SB, 103},  {PlayerPosition::TB, 104},  {PlayerPosition::SS, 105},  {PlayerPosition::LF, 106},
        {PlayerPosition::CF, 107},  {PlayerPosition::RF, 108},  {PlayerPosition::SP, 109},  {PlayerPosition::RP, 110},
        {PlayerPosition::CP, 111},  {PlayerPosition::BENCH, 0},
    };
    // Ties the case list to the array size, so an entry added to the array without a case here
    // stops the test.
    ASSERT_EQ(std::size(cases), row->position.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.position));
        EXPECT_EQ(row->position[static_cast<size_t>(c.position)], c.value);
    }
}

}  // namespace

}  // namespace PlayerPositionTBLTestLocal
