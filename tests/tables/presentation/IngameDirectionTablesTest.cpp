/*
 * Feeds hand-written text to two singleton tables and checks what the getters give back: one table
 * holds rows keyed by number, the other a small fixed array of integers filled from a single line.
 * A test hands over the text with Provide, calls Initialize and then reads through the static
 * getters. Because the tables outlive a test, the teardown has to blank them. Captured error lines
 * are compared as whole lists, so an additional message fails a test just as a missing one does.
 */
#include "tests/tables/MatchTableFixture.h"

#include "base/TableLoadError.h"
#include "tables/presentation/IngameDirectionConstTBL.h"
#include "tables/presentation/IngameDirectionInfoTBL.h"

#include <string>
#include <vector>

namespace IngameDirectionTablesTestLocal {

namespace {

class IngameDirectionTables : public MatchTableFixture {
protected:
    // The array table is blanked by writing 0 into indices 0 and 1, while the row table is emptied
    // with Destroy. The base teardown comes last.
    void TearDown() override {
        IngameDirectionInfoTBL::Inst().Destroy();
        for (int i = 0; i < 2; ++i) IngameDirectionConstTBL::Inst().AddData(i, 0);
        MatchTableFixture::TearDown();
    }
};

TEST_F(IngameDirectionTables, InfoRowsGiveTimesAndPersonalSkipAboveZero) {
    // The columns are tid, a name, play time, skip delay and the personal skip flag. Row 7 holds
    // -1 in the flag column and must read as false, so the rule is greater than zero, not merely
    // nonzero.
    Provide("IngameDirectionInfo", "5,homerun,8,2,1\n6,score,3,1,0\n7,inning,4,0,-1\n");
    ASSERT_TRUE(IngameDirectionInfoTBL::Inst().Initialize());
    struct Case {
        int tid;
        int play;
        int skip;
        bool personal;
    };
    const Case cases[] = {{5, 8, 2, true}, {6, 3, 1, false}, {7, 4, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tid);
        const IngameDirectionInfoData* row = IngameDirectionInfoTBL::GetData(c.tid);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->playTime, c.play);
        EXPECT_EQ(row->skipDelayTime, c.skip);
        EXPECT_EQ(row->isPersonalSkip, c.personal);
    }
    // The getters by kind use the enumerator's number as the tid, so the homerun kind finds row 5
    // with its 8 and 2.
    EXPECT_EQ(IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_Homerun_Time), 8.0f);
    EXPECT_EQ(IngameDirectionInfoTBL::GetSkipDelayTime(IngameDirectionInfo::Direction_Homerun_Time), 2.0f);
}

TEST_F(IngameDirectionTables, MissingInfoRowLogsByKindNameAndGivesZero) {
    Provide("IngameDirectionInfo", "5,homerun,8,2,1\n");
    ASSERT_TRUE(IngameDirectionInfoTBL::Inst().Initialize());
    // Three failed lookups give three lines, so a repeated miss is reported again. The pause kind
    // is printed by name, 9 as digits.
    Engine::LogCapture log;
    EXPECT_EQ(IngameDirectionInfoTBL::GetSkipDelayTime(IngameDirectionInfo::Direction_Pause_Time), 0.0f);
    EXPECT_EQ(IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_Pause_Time), 0.0f);
    EXPECT_EQ(IngameDirectionInfoTBL::GetData(9), nullptr);
    const std::vector<std::string> expected = {
        "[TBL] IngameDirectionInfoTBL : IngameDirectionInfo(Direction_Pause_Time) is not exists!",
        "[TBL] IngameDirectionInfoTBL : IngameDirectionInfo(Direction_Pause_Time) is not exists!",
        "[TBL] IngameDirectionInfoTBL : IngameDirectionInfo(9) is not exists!"};
    EXPECT_EQ(log.Messages(Engine::LogType::Error), expected);
}

TEST_F(IngameDirectionTables, InfoLoadFailsOnRepeatedTidAndMissingFile) {
    Provide("IngameDirectionInfo", "5,a,8,2,1\n5,b,1,1,0\n");
    // A second row with tid 5 throws instead of being logged and skipped. The Destroy that follows
    // clears the aborted load before the next attempt.
    EXPECT_THROW(IngameDirectionInfoTBL::Inst().Initialize(), TableLoadError);
    IngameDirectionInfoTBL::Inst().Destroy();
    // Dropping the loader takes the provided text with it, so the next Initialize finds no file
    // and answers false without throwing.
    AssetLoader::Destroy();
    EXPECT_FALSE(IngameDirectionInfoTBL::Inst().Initialize());
}

TEST_F(IngameDirectionTables, ConstReadsFirstLineAndRefusesExtraFields) {
    // 40 and 60 fill the two slots. The fields 5 and 7 have no slot and are refused by index, 2
    // being printed as Max and 3 as a digit, yet the load succeeds. The second line must not
    // overwrite the first.
    Provide("IngameDirectionConst", "40,60,5,7\n1,2\n");
    Engine::LogCapture log;
    ASSERT_TRUE(IngameDirectionConstTBL::Inst().Initialize());
    EXPECT_EQ(IngameDirectionConstTBL::GetData(eIngameDirectionConst::CAMEREA_VIEWRATE_STRIKEOUT_BATTER_MYTEAM), 40);
    EXPECT_EQ(IngameDirectionConstTBL::GetData(eIngameDirectionConst::CAMEREA_VIEWRATE_STRIKEOUT_PITCHER_MYTEAM), 60);
    const std::vector<std::string> expected = {"[TBL] HomerunDefineTBL(2) : data(Max) add failed!",
                                               "[TBL] HomerunDefineTBL(2) : data(3) add failed!"};
    EXPECT_EQ(log.Messages(Engine::LogType::Error), expected);
}

TEST_F(IngameDirectionTables, ConstTypesOutsideTheArrayLogAndGiveZero) {
    Provide("IngameDirectionConst", "40,60\n");
    ASSERT_TRUE(IngameDirectionConstTBL::Inst().Initialize());
    Engine::LogCapture log;
    // Both ends of the range are covered: Max is one past the last slot and -1 lies before the
    // first.
    EXPECT_EQ(IngameDirectionConstTBL::GetData(eIngameDirectionConst::Max), 0);
    EXPECT_EQ(IngameDirectionConstTBL::GetData(static_cast<eIngameDirectionConst>(-1)), 0);
    const std::vector<std::string> expected = {"[TBL] HomerunDefineTBL(2) : type(Max) find failed!",
                                               "[TBL] HomerunDefineTBL(2) : type(-1) find failed!"};
    EXPECT_EQ(log.Messages(Engine::LogType::Error), expected);
}

TEST_F(IngameDirectionTables, ConstMissingFileAnswersFalse) {
    EXPECT_FALSE(IngameDirectionConstTBL::Inst().Initialize());
}

}  // namespace

}  // namespace IngameDirectionTablesTestLocal
