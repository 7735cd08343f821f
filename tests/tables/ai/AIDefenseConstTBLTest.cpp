/*
 * Checks a table of 128 float constants that is filled by position from one comma-separated line
 * and read by enum value. Provide or ProvideSample supplies the text, Initialize parses it into
 * the shared instance, and the static GetData reads it back. The tests cover a full line, one that
 * is too long, one that is too short, and no file at all.
 */
#include "tables/ai/AIDefenseConstTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <string>
#include <vector>

namespace AIDefenseConstTBLTestLocal {

namespace {

using C = AIDefenseConstantsType;

class AIDefenseConst : public MatchTableFixture {
protected:
    static std::vector<float> Read(std::initializer_list<C> types) {
        std::vector<float> out;
        for (C t : types) out.push_back(AIDefenseConstTBL::GetData(t));
        return out;
    }
};

TEST_F(AIDefenseConst, SampleLineFillsEveryConstantInOrder) {
    ProvideSample("AIDefenseConst");
    Engine::LogCapture log;
    ASSERT_TRUE(AIDefenseConstTBL::Inst().Initialize());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // The 128 is the number of slots, not of values read; the last test sees it too, with no file
    // loaded.
    EXPECT_EQ(AIDefenseConstTBL::Inst().ToString(), "AIDefenseConstTBL(128)");
    EXPECT_EQ(Read({C::Best_Reaction_Time_Infielder, C::Default_Formation_ID, C::HomeRun_Formation_ID,
                    C::INFIELDFLY_CALL_TIME}),
              (std::vector<float>{0.2f, 1.0f, 10.0f, 1.2f}));
}

TEST_F(AIDefenseConst, OnlyTheFirstLineCountsAndSurplusFieldsAreDropped) {
    std::string line;
    // Each value equals its own index, so a value read back names the slot it came from. Indexes
    // 128 and 129 are past the last slot, 127, and cause the two errors below; 128 is Max and is
    // logged by that name.
    for (int i = 0; i < 130; ++i) line += std::to_string(i) + (i < 129 ? "," : "");
    Provide("AIDefenseConst", line + "\n9,9,9\n");
    Engine::LogCapture log;
    ASSERT_TRUE(AIDefenseConstTBL::Inst().Initialize());
    EXPECT_EQ(Read({C::Best_Reaction_Time_Infielder, C::Worst_Reaction_Time_Infielder, C::INFIELDFLY_CALL_TIME}),
              (std::vector<float>{0, 1, 127}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] AIDefenseConstTBL(128) : data(Max) add failed!",
                                        "[TBL] AIDefenseConstTBL(128) : data(129) add failed!"}));
}

TEST_F(AIDefenseConst, AShortLineLeavesTheRestAtZero) {
    // Loads the full sample first, so the zeros below show that a second Initialize clears the old
    // values: Default_Formation_ID was 1.
    ProvideSample("AIDefenseConst");
    ASSERT_TRUE(AIDefenseConstTBL::Inst().Initialize());
    Provide("AIDefenseConst", "0.5,0.6\n");
    ASSERT_TRUE(AIDefenseConstTBL::Inst().Initialize());
    EXPECT_EQ(Read({C::Best_Reaction_Time_Infielder, C::Worst_Reaction_Time_Infielder, C::Non_Reaction_Time_Infielder,
                    C::Default_Formation_ID}),
              (std::vector<float>{0.5f, 0.6f, 0, 0}));
}

TEST_F(AIDefenseConst, MissesAreLoggedAndReadAsZero) {
    Engine::LogCapture log;
    EXPECT_FALSE(AIDefenseConstTBL::Inst().Initialize());
    EXPECT_EQ(AIDefenseConstTBL::GetData(C::Max), 0.0f);
    EXPECT_EQ(AIDefenseConstTBL::GetData(static_cast<C>(-1)), 0.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Table open falied! >> file : TBL/AIDefenseConst"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[TBL] AIDefenseConstTBL(128) : type(Max) find failed!"));
    // 128 is the first index outside the table.
    EXPECT_FALSE(AIDefenseConstTBL::Inst().AddData(128, 1.0f));
}

}  // namespace

}  // namespace AIDefenseConstTBLTestLocal
