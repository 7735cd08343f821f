/*
 * Checks the two commentator tables: one maps a situation to a priority and a list of group ids,
 * the other maps a group id to its rows. Both are loaded from provided texts and queried through
 * static getters that log a miss. They are singletons, so the fixture destroys them after each
 * test, before the base fixture goes down.
 */
#include "tests/tables/MatchTableFixture.h"

#include "base/TableLoadError.h"
#include "tables/presentation/CommentatorListTBL.h"
#include "tables/presentation/CommentatorTBL.h"

#include <array>
#include <string>
#include <vector>

namespace CommentatorTablesTestLocal {

namespace {

class CommentatorTables : public MatchTableFixture {
protected:
    void TearDown() override {
        CommentatorTBL::Inst().Destroy();
        CommentatorListTBL::Inst().Destroy();
        MatchTableFixture::TearDown();
    }
};

// The ids of a line stop at the first empty cell, so Ball keeps 21 and drops 23 and 24. At most
// ten are kept, so the eleventh of Homerun is lost.
TEST_F(CommentatorTables, GroupIdsEndAtFirstEmptyOrMissingColumn) {
    Provide("Commentator",
            "Strike,strike,5,11,12,13\n"
            "Ball,ball,3,21,,23,24\n"
            "Strike,later,9,99\n"
            "Homerun,hr,7,1,2,3,4,5,6,7,8,9,10,11\n");
    ASSERT_TRUE(CommentatorTBL::Inst().Initialize());
    // All four rows count, including the second one for Strike, which a lookup never returns.
    EXPECT_EQ(CommentatorTBL::Inst().ToString(), "CommentatorTBL(4)");
    struct Case {
        CommentarySituation situation;
        int priority;
        // Unused places are 0, because an array initialized with fewer values fills the rest with
        // zeros.
        std::array<int, 10> ids;
    };
    const Case cases[] = {
        {CommentarySituation::Strike, 5, {11, 12, 13}},  // the first of two rows
        {CommentarySituation::Ball, 3, {21}},
        {CommentarySituation::Homerun, 7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.situation));
        const CommentatorData* row = CommentatorTBL::GetCommentatorData(c.situation);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Priority, c.priority);
        EXPECT_EQ(row->CommentatorList, c.ids);
    }
}

TEST_F(CommentatorTables, MissesLogWithTheTableDescription) {
    Provide("Commentator", "Strike,strike,5,11\n");
    Provide("CommentatorList", "11,a,Strike,Random,0\n12,b,Strike,Random,0\n");
    ASSERT_TRUE(CommentatorTBL::Inst().Initialize());
    ASSERT_TRUE(CommentatorListTBL::Inst().Initialize());
    Engine::LogCapture log;
    EXPECT_EQ(CommentatorTBL::GetCommentatorData(CommentarySituation::Hit), nullptr);
    EXPECT_EQ(CommentatorListTBL::GetCommentatorListData(13), nullptr);
    // TryGetValue misses as well but adds no message, so only two lines are expected.
    EXPECT_EQ(CommentatorTBL::Inst().TryGetValue(CommentarySituation::Ball), nullptr);
    const std::vector<std::string> expected = {"[TBL] CommentatorTBL(1) : type(Hit) is not exists!",
                                               "[TBL] CommentatorListTBL(2) : groupTID(13) is not exists!"};
    EXPECT_EQ(log.Messages(Engine::LogType::Error), expected);
}

TEST_F(CommentatorTables, ListKeepsFileOrderWithinScatteredGroups) {
    Provide("CommentatorList",
            "11,a,Strike,Random,0\n"
            "12,b,Ball,OutCount,2\n"
            "11,c,Strike,BallCount,9\n");
    ASSERT_TRUE(CommentatorListTBL::Inst().Initialize());
    // Here the description counts groups: three rows under ids 11 and 12 give 2.
    EXPECT_EQ(CommentatorListTBL::Inst().ToString(), "CommentatorListTBL(2)");
    const auto* rows = CommentatorListTBL::GetCommentatorListData(11);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    // Group 11 keeps a before c although the row of group 12 stands between them.
    EXPECT_EQ((*rows)[0].FileName, "a");
    EXPECT_EQ((*rows)[1].FileName, "c");
    EXPECT_EQ((*rows)[1].Func, CommentatorFuncType::BallCount);
    EXPECT_EQ((*rows)[1].Param, 9);
    EXPECT_EQ((*rows)[1].type, CommentarySituation::Strike);
}

TEST_F(CommentatorTables, UnknownMemberNamesEndTheLoad) {
    Provide("Commentator", "Strikes,strike,5,11\n");
    Provide("CommentatorList", "11,a,Strike,Sometimes,0\n");
    EXPECT_THROW(CommentatorTBL::Inst().Initialize(), TableLoadError);
    EXPECT_THROW(CommentatorListTBL::Inst().Initialize(), TableLoadError);
    // With the provided texts gone, the same calls report a missing file by returning false,
    // whereas an unreadable name throws.
    AssetLoader::Destroy();
    EXPECT_FALSE(CommentatorTBL::Inst().Initialize());
    EXPECT_FALSE(CommentatorListTBL::Inst().Initialize());
}

}  // namespace

}  // namespace CommentatorTablesTestLocal
