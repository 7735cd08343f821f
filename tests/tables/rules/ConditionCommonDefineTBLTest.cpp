/*
 * Checks a table with a single slot whose value survives Destroy. One test overfills the slot and
 * restores it afterwards; the other only asks for a member outside it and needs no load.
 */
#include "tables/rules/ConditionCommonDefineTBL.h"

#include "tests/tables/PlayerTableFixture.h"

#include <string>
#include <vector>

namespace ConditionCommonDefineTBLTestLocal {

namespace {

using ConditionCommonDefineTBLTest = PlayerTableFixture;

// The table keeps its slot through Destroy, so a test that loads it writes 0 back.
class ConditionCommonDefineLoadTest : public PlayerTableFixture {
protected:
    // The write-back uses the fixture's loading, so it has to run before the base class tears that
    // down.
    void TearDown() override {
        Load(ConditionCommonDefineTBL::Inst(), "ConditionCommonDefine", "0\n");
        PlayerTableFixture::TearDown();
    }
};

TEST_F(ConditionCommonDefineLoadTest, CellsBeyondTheSlotsAreLoggedByTheirName) {
    Provide("ConditionCommonDefine", "3,4,5\n9\n");
    Engine::LogCapture log;
    EXPECT_TRUE(ConditionCommonDefineTBL::Inst().Initialize());
    EXPECT_EQ(ConditionCommonDefineTBL::GetData(ConditionCommonDefineData::NeedUp), 3);
    // The slot takes 3. The cells 4 and 5 fall on indexes 1 and 2, logged as Max and, for want of
    // a member name, as the number 2. The 9 on the second line neither replaces the 3 nor adds a
    // message.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] ConditionCommonDefineTBL(1) : data(Max) add failed!",
                                        "[TBL] ConditionCommonDefineTBL(1) : data(2) add failed!"}));
    ConditionCommonDefineTBL::Inst().Destroy();
    EXPECT_EQ(ConditionCommonDefineTBL::GetData(ConditionCommonDefineData::NeedUp), 3);
}

TEST_F(ConditionCommonDefineTBLTest, ALookupOutsideTheSlotsIsLoggedAndZero) {
    Engine::LogCapture log;
    EXPECT_EQ(ConditionCommonDefineTBL::GetData(ConditionCommonDefineData::Max), 0);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] ConditionCommonDefineTBL(1) : rule(Max) find failed!"});
}

}  // namespace

}  // namespace ConditionCommonDefineTBLTestLocal
