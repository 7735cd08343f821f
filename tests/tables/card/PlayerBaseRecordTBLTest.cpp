/*
 * Checks that the 26 record values of a card land in enum order as floats, and that a repeated
 * card id stops the load.
 */
#include "tables/card/PlayerBaseRecordTBL.h"

#include "base/TableLoadError.h"
#include "club/records/PlayerBaseRecord.h"
#include "tests/tables/PlayerTableFixture.h"

#include <string>

namespace PlayerBaseRecordTBLTestLocal {

namespace {

using PlayerBaseRecordTBLTest = PlayerTableFixture;

std::string RecordRow(int cardTID) {
    std::string text = std::to_string(cardTID);
    // Column c holds c + 0.5, so the value names its column and a loader that cut the fraction
    // would be noticed.
    for (int col = 1; col <= 26; ++col) text += "," + std::to_string(col) + ".5";
    return text + "\n";
}

TEST_F(PlayerBaseRecordTBLTest, TheValuesFollowTheCardIdAsFloats) {
    ASSERT_TRUE(Load(PlayerBaseRecordTBL::Inst(), "PlayerBaseRecord", RecordRow(3)));
    const PlayerBaseRecordData* row = PlayerBaseRecordTBL::GetData(3);
    ASSERT_NE(row, nullptr);
    // The entry index is the column less one. The four checks cover both ends of the batting half,
    // columns 1 and 13, and of the pitching half, 14 and 26.
    EXPECT_FLOAT_EQ(row->baseRecord[static_cast<size_t>(PlayerBaseRecord::B_GAME)], 1.5f);
    EXPECT_FLOAT_EQ(row->baseRecord[static_cast<size_t>(PlayerBaseRecord::B_OPS)], 13.5f);
    EXPECT_FLOAT_EQ(row->baseRecord[static_cast<size_t>(PlayerBaseRecord::P_GAME)], 14.5f);
    EXPECT_FLOAT_EQ(row->baseRecord[static_cast<size_t>(PlayerBaseRecord::P_WHIP)], 26.5f);
}

TEST_F(PlayerBaseRecordTBLTest, ARepeatedCardIdIsSaidThenFailsTheLoad) {
    // The third row repeats card 3. The duplicate is logged at Info level before the throw, and
    // cards 3 and 4, read earlier, stay in the table.
    Provide("PlayerBaseRecord", RecordRow(3) + RecordRow(4) + RecordRow(3));
    Engine::LogCapture log;
    EXPECT_THROW(PlayerBaseRecordTBL::Inst().Initialize(), TableLoadError);
    EXPECT_EQ(log.Messages(Engine::LogType::Info), std::vector<std::string>{"3 키 중복!"});
    EXPECT_EQ(PlayerBaseRecordTBL::Inst().ToString(), "PlayerBaseRecordTBL(2)");
}

}  // namespace

}  // namespace PlayerBaseRecordTBLTestLocal
