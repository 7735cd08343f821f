#include "tables/define/PlayerDefineLineupPositionTBL.h"

#include "tests/tables/PlayerTableFixture.h"

#include <string>
#include <vector>

namespace PlayerDefineLineupPositionTBLTestLocal {

namespace {

using PlayerDefineLineupPositionTBLTest = PlayerTableFixture;

// A row for every slot from C (0) to CP (25), without Max.
std::string SlotRows() {
    std::string text;
    for (int slot = 0; slot <= 25; ++slot) {
        text += std::to_string(slot) + "," + std::to_string(500 + slot) + "," + std::to_string(600 + slot) + "\n";
    }
    return text;
}

using Slot = PlayerLineupIndexType;
using Pos = PlayerPosition;

TEST_F(PlayerDefineLineupPositionTBLTest, PitchingSlotsThenFieldPositionsThenSubstitutesLabelACard) {
    ASSERT_TRUE(Load(PlayerDefineLineupPositionTBL::Inst(), "PlayerDefineLineupPosition", SlotRows()));
    struct Case {
        Pos position;
        int slotIndex;
        Slot label;
    };
    const Case cases[] = {
        {Pos::CF, 3, Slot::CF},       // the position's own slot, whatever the slot
        {Pos::P, 14, Slot::SP1},      // a pitching slot names itself
        {Pos::DH, 20, Slot::MR1},     // ... and wins over the position
        {Pos::SS, 25, Slot::CP},
        {Pos::DH, 11, Slot::DH},      // the position wins over a substitute slot
        {Pos::BENCH, 11, Slot::SUB3}, // a substitute slot names itself
        {Pos::SP, 9, Slot::SUB1},
        {Pos::C, -1, Slot::C},
        {Pos::RF, 26, Slot::RF},
    };
    Engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.position) << " in " << c.slotIndex);
        EXPECT_EQ(PlayerDefineLineupPositionTBL::GetLineupType(c.position, c.slotIndex), c.label);
        EXPECT_EQ(PlayerDefineLineupPositionTBL::GetData(c.position, c.slotIndex)->shortStrTID,
                  500 + static_cast<int>(c.label));
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PlayerDefineLineupPositionTBLTest, ACardThatFitsNoRuleAsksForMax) {
    ASSERT_TRUE(Load(PlayerDefineLineupPositionTBL::Inst(), "PlayerDefineLineupPosition", SlotRows()));
    Engine::LogCapture log;
    EXPECT_EQ(PlayerDefineLineupPositionTBL::GetLineupType(Pos::P, 5), Slot::Max);
    EXPECT_EQ(PlayerDefineLineupPositionTBL::GetLineupType(Pos::None, 8), Slot::Max);
    const std::string miss = "[TBL] PlayerDefineLineupPositionTBL(26) : pos(Max) is not exists!";
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{miss, miss}));

    // With a Max row the label is that row, without a log.
    PlayerDefineLineupPositionTBL::Inst().Destroy();
    ASSERT_TRUE(Load(PlayerDefineLineupPositionTBL::Inst(), "PlayerDefineLineupPosition", SlotRows() + "26,526,626\n"));
    log.Clear();
    EXPECT_EQ(PlayerDefineLineupPositionTBL::GetData(Pos::P, 5)->fullStrTID, 626);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace

}  // namespace PlayerDefineLineupPositionTBLTestLocal
