/*
 * Loads the campaign tables from hand-written rows and checks how raw columns turn into chapters,
 * stages, match settings, rewards and quests. Load, from the shared fixture, supplies the text and
 * initialises the singleton, after which the static getters are queried. Terms, items and quests
 * that don't qualify are left out without failing the load, whereas a repeated key is logged and
 * skipped or throws, depending on the table. The number in brackets in a log line is the table's
 * entry count when the line was written.
 */
#include "tables/progression/CampaignChapterTBL.h"
#include "tables/progression/CampaignStageRewardTBL.h"
#include "tables/progression/CampaignStageSettingTBL.h"
#include "tables/progression/CampaignStageTBL.h"
#include "tables/progression/CampaignStageTypeDefineTBL.h"

#include "base/TableLoadError.h"
#include "engine/platform/WallClock.h"
#include "tests/tables/progression/ProgressionTableFixture.h"

#include <string>
#include <vector>

namespace CampaignTablesTestLocal {

namespace {

using CampaignTablesTest = ProgressionTableFixture;

// Builds one chapter line. The open term is a "type,value" pair and the enter terms are two such
// pairs; the other columns are fixed, ending in reward item 5001, count 3, body colour 1 and top
// colour 2.
std::string ChapterRow(int id, std::string_view openTerm, std::string_view enterTerms) {
    return std::to_string(id) + ",1061001,chapter_icon,stage_icon," + std::string(openTerm) + ",10," +
           std::string(enterTerms) + ",5001,3,1,2\n";
}

// A source of fixed team level and rating.
class Team : public Campaign::ITerms {
public:
    Team(int level, int rating) : level_(level), rating_(rating) {}
    int chapterID() const override { return 1; }
    int clearStage() const override { return 0; }
    int teamLv() const override { return level_; }
    int teamRating() const override { return rating_; }

private:
    int level_;
    int rating_;
};

TEST_F(CampaignTablesTest, ChapterTermsOutsideTheirRangesAreDropped) {
    ASSERT_TRUE(Load(CampaignChapterTBL::Inst(), "CampaignChapter",
                     ChapterRow(1, "7,0", "-1,0,5,0") + ChapterRow(2, "0,0", "0,5,1,300") +
                         ChapterRow(3, "2,12", "1,100,-1,0")));
    const auto& chapters = CampaignChapterTBL::GetDataList();
    ASSERT_EQ(chapters.size(), 3u);
    // Open type 7 and enter types -1 and 5 are outside the known ranges, so their pairs vanish and
    // chapter 1 ends up with no terms at all.
    EXPECT_TRUE(chapters[0].lstOpenTerms.empty());
    EXPECT_TRUE(chapters[0].lstEnterTemrs.empty());
    // Type 0 is in range, so a None open term is still stored and the list has one entry.
    ASSERT_EQ(chapters[1].lstOpenTerms.size(), 1u);
    EXPECT_EQ(chapters[1].lstOpenTerms[0].termsType, Campaign::OpenTermsType::None);
    EXPECT_EQ(chapters[1].lstEnterTemrs.size(), 2u);
    EXPECT_EQ(chapters[2].lstOpenTerms[0].termsType, Campaign::OpenTermsType::TotalStage);
    EXPECT_EQ(chapters[2].lstOpenTerms[0].termsValue, 12);
    // Of the pairs 1,100 and -1,0 the second is dropped, which leaves chapter 3 with a rating term
    // of 100.
    EXPECT_EQ(chapters[2].lstEnterTemrs.size(), 1u);
    EXPECT_EQ((std::vector<int>{chapters[2].completeCount, chapters[2].rewardItemID, chapters[2].rewardItemCount,
                                chapters[2].bodyColorID, chapters[2].topColorID}),
              (std::vector<int>{10, 5001, 3, 1, 2}));

    struct Case {
        int level, rating;
        std::vector<bool> enter;  // chapters 1, 2, 3
    };
    // Chapter 1 has no terms and admits everyone. Chapter 2 asks for level 5 and rating 300,
    // chapter 3 for rating 100. At 5/299 chapter 2 misses its rating by one, at 4/300 its level by
    // one. 5/300 passes, so limits are inclusive and both terms must hold.
    const Case cases[] = {{1, 0, {true, false, false}},
                          {5, 299, {true, false, true}},
                          {5, 300, {true, true, true}},
                          {4, 300, {true, false, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.rating);
        const Team team(c.level, c.rating);
        std::vector<bool> enter;
        for (const CampaignChapterData& chapter : chapters) enter.push_back(chapter.IsEnterSatisfy(team));
        EXPECT_EQ(enter, c.enter);
    }

    Engine::LogCapture log;
    // The getter returns the address of the element in the table's own list, not of a copy, so the
    // pointer is good only while that list stays unchanged.
    EXPECT_EQ(CampaignChapterTBL::GetData(2), &chapters[1]);
    EXPECT_EQ(CampaignChapterTBL::GetData(9), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] CampaignChapterTBL(3) : chapterID(9) is not exists!"});
}

TEST_F(CampaignTablesTest, TermSettersFoldUnknownTypesIntoMax) {
    Campaign::OpenTerms open;
    // The setters treat -1 differently: an open term becomes Max, an enter term None. An enter
    // term of None accepts even level 0 and rating 0, whereas Max, reached here from 2, refuses
    // even 99/99. An unknown requirement therefore blocks entry instead of waving it through.
    open.termsID(-1);
    EXPECT_EQ(open.termsType, Campaign::OpenTermsType::Max);
    Campaign::EnterTerms enter;
    enter.termsID(-1);
    EXPECT_EQ(enter.termsType, Campaign::EnterTermsType::None);
    EXPECT_TRUE(enter.IsSatisfy(Team(0, 0)));
    enter.termsID(2);
    EXPECT_EQ(enter.termsType, Campaign::EnterTermsType::Max);
    EXPECT_FALSE(enter.IsSatisfy(Team(99, 99)));
}

TEST_F(CampaignTablesTest, AStageRepeatedInAChapterIsRefusedWithItsOwnLine) {
    // The virtual clock has to be on before the load, because a stage's countdown begins when its
    // row is read.
    Engine::WallClock::FollowVirtualClock(true);
    Engine::LogCapture log;
    // The columns begin with stage, chapter and step. The third row repeats stage 1001 within
    // chapter 1 and is dropped, so icon_c must not appear. The fourth has the same stage number in
    // chapter 2 and is kept, because a stage is unique per chapter.
    ASSERT_TRUE(Load(CampaignStageTBL::Inst(), "CampaignStage",
                     "1001,1,1,1061101,1,0,0,0,icon_a\n1002,1,2,1061102,1,3600,0,0,icon_b\n"
                     "1001,1,3,1061103,1,0,0,0,icon_c\n1001,2,1,1061104,1,0,0,0,icon_d\n"));
    // The count is 1 because chapter 2 had not been read yet when this line was logged.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] CampaignStageTBL(1) : chapterID(1, nodeNo 1001 ) is Overlap datas!"});
    log.Clear();

    const CampaignStageDataList& first = *CampaignStageTBL::GetDataList(1);
    std::vector<std::string> icons;
    for (const CampaignStageData& stage : first.lstStages) icons.push_back(stage.icon);
    EXPECT_EQ(icons, (std::vector<std::string>{"icon_a", "icon_b"}));
    EXPECT_EQ(CampaignStageTBL::GetData(2, 1001)->icon, "icon_d");
    EXPECT_EQ(CampaignStageTBL::GetDataList(2)->Count(), 1u);

    const CampaignStageData& timed = *CampaignStageTBL::GetData(1, 1002);
    EXPECT_EQ(timed.StepNo, 2);
    // The stage's clock started with the load.
    EXPECT_EQ(timed.expireTime.totalSeconds(), 3600.0);
    // Exactly 3600 seconds after loading the stage counts as expired, so the end of the period is
    // inclusive.
    Engine::WallClock::AdvanceVirtual(3600.0);
    EXPECT_TRUE(timed.expireTime.isExpire());
    // The clock is global state, so it is reset before later tests can inherit the virtual time.
    Engine::WallClock::Reset();

    // A missing stage in a known chapter answers null silently. An unknown chapter answers null
    // too, but logs an error.
    EXPECT_EQ(CampaignStageTBL::GetData(1, 1003), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(CampaignStageTBL::GetData(3, 1001), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] CampaignStageTBL(2) : chapterID(3) is not exists!"});
}

TEST_F(CampaignTablesTest, ColumnTwelvePicksTheSideTheUserControls) {
    // Counted from 0, column 12 is 0 in the first row and 2 in the second. 0 hands the away side
    // to the user and 2 the home side.
    ASSERT_TRUE(Load(CampaignStageSettingTBL::Inst(), "CampaignStageSetting",
                     "1001,0,2301,1,2,1,1,0,3,0,4,5,0,9,1,3,10,4,11,2\n"
                     "1002,2302,0,1,0,0,0,1,2,3,0,0,2,1,0,1,10,1,10,3\n"));
    const CampaignStageSettingData& away = *CampaignStageSettingTBL::GetData(1001);
    EXPECT_FALSE(away.isMyHome());
    EXPECT_EQ((std::vector<bool>{away.homeData.isControl, away.awayData.isControl}), (std::vector<bool>{false, true}));
    // Control and isAi are separate questions: in this row the away side is the controlled one and
    // also answers true to isAi.
    EXPECT_FALSE(away.homeData.isAi());
    EXPECT_TRUE(away.awayData.isAi());
    // The expected numbers follow the file from column 4 to column 18, leaving out column 12, so a
    // reader that slips by one column is caught here. Within the lineup indices the home pair 3
    // and 10 comes before the away pair 4 and 11.
    EXPECT_EQ((std::vector<int>{away.ballCount, away.strikeCount, away.outCount, away.base1_LineupIndex,
                                away.base2_LineupIndex, away.base3_LineupIndex, away.homeData.score,
                                away.awayData.score, away.startInning, away.inningType,
                                away.homeData.startBatterIndex, away.homeData.startPitcherIndex,
                                away.awayData.startBatterIndex, away.awayData.startPitcherIndex}),
              (std::vector<int>{2, 1, 1, 0, 3, 0, 4, 5, 9, 1, 3, 10, 4, 11}));
    EXPECT_EQ(away.modeType, Campaign::ModeType::Batter);
    EXPECT_EQ((std::vector<int>{away.homeData.fieldType, away.awayData.fieldType}), (std::vector<int>{1, 0}));

    const CampaignStageSettingData& home = *CampaignStageSettingTBL::GetData(1002);
    EXPECT_TRUE(home.isMyHome());
    EXPECT_EQ(home.myHome, 2);
    EXPECT_EQ((std::vector<bool>{home.homeData.isControl, home.awayData.isControl}), (std::vector<bool>{true, false}));

    CampaignStageSettingData flipped = home;
    // SetMyTeam switches the two control flags. myHome keeps the 2 read from the file, so it does
    // not tell who has control after a switch.
    flipped.SetMyTeam(false);
    EXPECT_EQ((std::vector<bool>{flipped.homeData.isControl, flipped.awayData.isControl}),
              (std::vector<bool>{false, true}));
    EXPECT_EQ(flipped.myHome, 2);

    Engine::LogCapture log;
    EXPECT_EQ(CampaignStageSettingTBL::GetData(1003), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] CampaignStageSettingTBL(2) : CampaignStageID (1003) is not exists!"});
}

TEST_F(CampaignTablesTest, RewardsKeepValidItemsAndAlwaysTheExtraPair) {
    // Four pairs of item and count follow the cost and the team experience. In the first row 0,9
    // is dropped for its item id of 0 despite the count, and the list closes up to two entries.
    // The last pair is kept even as 0,0, so its presence does not mean there is an extra reward.
    ASSERT_TRUE(Load(CampaignStageRewardTBL::Inst(), "CampaignStageReward",
                     "1001,0,500,30,5001,2,0,9,5002,1,0,0,5,0,0\n1002,1,10,0,0,0,0,0,0,0,0,0,4,10001,1\n"));
    const CampaignStageRewardData& first = *CampaignStageRewardTBL::GetData(1001);
    EXPECT_EQ(first.lstRewardItems, (std::vector<ItemUnit>{{5001, 2}, {5002, 1}}));
    EXPECT_EQ(first.addRewardItem, ItemUnit(0, 0));
    EXPECT_EQ(first.costType, MoneyType::Gold);
    EXPECT_EQ((std::vector<int>{first.costValue, first.teamExp}), (std::vector<int>{500, 30}));
    const CampaignStageRewardData& second = *CampaignStageRewardTBL::GetData(1002);
    EXPECT_TRUE(second.lstRewardItems.empty());
    EXPECT_EQ(second.rewardType, CampaignStageRewardData::RewardType::Player);
    EXPECT_EQ(second.addRewardItem, ItemUnit(10001, 1));

    CampaignStageRewardData reward;
    const ItemUnit none(0, 4);
    // Add filters outside loading as well: a null pointer and a unit with item 0 are ignored,
    // whatever the count.
    reward.Add(nullptr);
    reward.Add(&none);
    EXPECT_TRUE(reward.lstRewardItems.empty());
}

TEST_F(CampaignTablesTest, QuestsOutsideTheTypeRangeAreDropped) {
    // After the id, a line holds two pairs of quest type and operation. In row 2 the type -1 is
    // dropped, so the pair 16,1 moves up to index 0: a position in the list does not tell which
    // column pair it came from.
    ASSERT_TRUE(Load(CampaignStageTypeDefineTBL::Inst(), "CampaignStageTypeDefine", "1,0,0,17,1\n2,-1,0,16,1\n3,5,1,10,0\n"));
    std::vector<size_t> counts;
    for (int id : {1, 2, 3}) counts.push_back(CampaignStageTypeDefineTBL::GetData(id)->lstQuests.size());
    EXPECT_EQ(counts, (std::vector<size_t>{1, 1, 2}));
    EXPECT_EQ(CampaignStageTypeDefineTBL::GetData(2)->lstQuests[0].type, Campaign::QuestType::TriplePlay);
    EXPECT_EQ(CampaignStageTypeDefineTBL::GetData(3)->lstQuests[0].operationType, Campaign::QuestOperationType::OrUnder);
    Engine::LogCapture log;
    EXPECT_EQ(CampaignStageTypeDefineTBL::GetData(4), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[TBL] CampaignStageTypeDefineTBL(3) : situationID (4) is not exists!"));
}

TEST_F(CampaignTablesTest, ARepeatedKeyFailsTheKeyedTables) {
    // The stage table logs a repeated stage and carries on, but these three throw on a second row
    // with the same key.
    Provide("CampaignStageSetting", "1001,0,2301,1,2,1,1,0,3,0,4,5,0,9,1,3,10,4,11,2\n"
                                    "1001,0,2301,1,2,1,1,0,3,0,4,5,0,9,1,3,10,4,11,2\n");
    EXPECT_THROW(CampaignStageSettingTBL::Inst().Initialize(), TableLoadError);
    Provide("CampaignStageReward", "1001,0,500,30,5001,2,0,9,5002,1,0,0,5,0,0\n1001,0,500,30,5001,2,0,9,5002,1,0,0,5,0,0\n");
    EXPECT_THROW(CampaignStageRewardTBL::Inst().Initialize(), TableLoadError);
    Provide("CampaignStageTypeDefine", "1,0,0,17,1\n1,0,0,17,1\n");
    EXPECT_THROW(CampaignStageTypeDefineTBL::Inst().Initialize(), TableLoadError);
    // This row ends after seven of the nine columns. A short stage line throws, although a
    // repeated stage does not.
    Provide("CampaignStage", "1001,1,1,1061101,1,0,0\n");
    EXPECT_THROW(CampaignStageTBL::Inst().Initialize(), TableLoadError);
}

}  // namespace

}  // namespace CampaignTablesTestLocal
