/*
 * Drives the campaign manager the way the client does: tables are loaded, answers of the server
 * are applied, and the chapters, stages and flags are read back. A chapter carries two open flags,
 * one raised by the server's answers and one by the client's own check of the open terms, and
 * several tests turn on the difference. Entry terms are tested apart from the manager through a
 * source that counts its reads. The manager is a single shared object, so each test relies on the
 * fixture to reload it.
 */
#include "club/campaign/CampaignManager.h"
#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"
#include "tests/club/campaign/CampaignFixture.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace CampaignManagerTestLocal {

namespace {

using Campaign::OpenTerms;
using Campaign::OpenTermsType;
using ChapterState = CampaignManager::ChapterState;
using StageState = CampaignManager::StageState;

// A file that cannot be opened gives an empty string here, not an error, so a wrong name shows up
// later as a table without rows.
std::string Sample(const std::string& file) {
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/" + file + ".csv", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The sample chapters: 1 opens always, 2 when chapter 1 is complete, 3 at ten cleared stages;
// each needs six cleared stages. Chapter 4 is added without stages and without an open term.
class CampaignManagerTest : public CampaignFixture {
protected:
    // The base class has already loaded the plain tables. The second load adds chapter 4 and runs
    // under its own capture, so loadLog holds the errors of this load alone.
    void SetUp() override {
        CampaignFixture::SetUp();
        Engine::LogCapture capture;
        LoadTables({{"CampaignChapter",
                     Sample("CampaignChapter") + "4,1061004,Chapter_Icon_4,Chapter_Stage_4,7,0,6,-1,0,-1,0,0,0,0,0\n"}});
        loadLog = capture.Messages(Engine::LogType::Error);
    }

    static std::vector<int> StageIds(const Campaign::ChapterBase& chapter) {
        std::vector<int> ids;
        for (const auto& stage : chapter.lstBase) ids.push_back(stage->stageID());
        return ids;
    }
    // The flags come in list order, so the first entry is chapter 1 and the fourth is chapter 4.
    std::vector<bool> ClientFlags() const {
        std::vector<bool> flags;
        for (const auto& chapter : mgr.lstChapter) flags.push_back(chapter->isOpenClient);
        return flags;
    }

    CampaignManager& mgr = CampaignManager::Inst();
    std::vector<std::string> loadLog;
};

TEST_F(CampaignManagerTest, ChaptersAndStagesFollowTheTables) {
    std::vector<int> chapters;
    for (const auto& chapter : mgr.lstChapter) chapters.push_back(chapter->chapterID());
    EXPECT_EQ(chapters, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(mgr.isValid());
    EXPECT_EQ(StageIds(*mgr.FindChapterBase(2)), (std::vector<int>{2001, 2002, 2003, 2004, 2005, 2006}));
    for (const auto& stage : mgr.FindChapterBase(1)->lstBase) {
        SCOPED_TRACE(stage->stageID());
        EXPECT_TRUE(stage->rewardData && stage->settingData);
        EXPECT_FALSE(stage->isComplete || stage->isReward);
    }

    // A chapter without stages stays in the list with an empty stage list and empty open terms.
    // The load reports it with one error, the only one expected.
    const auto empty = mgr.FindChapterBase(4);
    EXPECT_TRUE(empty->lstBase.empty());
    EXPECT_EQ(empty->GetStageBase(2001), nullptr);
    EXPECT_TRUE(empty->lstOpenTerms()->empty());
    EXPECT_TRUE(empty->isEnter());  // no entry terms
    ASSERT_EQ(loadLog.size(), 1u);
    EXPECT_NE(loadLog[0].find("chapterID(4) is not exists!"), std::string::npos);

    EXPECT_EQ(mgr.FindChapterBase(9), nullptr);
    // An unknown id is still taken as the current chapter, so the stage list is null and not that
    // of the chapter before.
    mgr.SetCurrChapter(9);
    EXPECT_EQ(mgr.GetStageBaseList(), nullptr);
    mgr.SetCurrChapter(1);
    EXPECT_EQ(mgr.GetStageBaseList()->size(), 6u);
    // A chapter finds its own stages only; 2001 belongs to chapter 2.
    EXPECT_EQ(mgr.FindChapterBase(1)->GetStageBase(2001), nullptr);
}

TEST_F(CampaignManagerTest, AStageWithoutRewardOrSettingRowsKeepsNull) {
    std::string reward = Sample("CampaignStageReward");
    // The erased length runs from the id to the end of its row, plus one for the newline, so that
    // no blank row is left behind.
    reward.erase(reward.find("1002,"), reward.find('\n', reward.find("1002,")) - reward.find("1002,") + 1);
    LoadTables({{"CampaignStageReward", reward}});
    const auto stage = mgr.FindChapterBase(1)->GetStageBase(1002);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->rewardData, nullptr);
    EXPECT_NE(stage->settingData, nullptr);
}

TEST_F(CampaignManagerTest, AnswersSetFlagsAndCountsAndSkipUnknownIds) {
    // Each entry is chapter, cleared stages, reward taken. Chapter 77 does not exist, so its 5
    // stages are left out of the total: 6 + 2 + 0 = 8.
    mgr.ApplyCampaign({{1, 6, 1}, {2, 2, 0}, {77, 5, 1}});
    const auto first = mgr.FindChapterBase(1);
    const auto second = mgr.FindChapterBase(2);
    EXPECT_EQ((std::vector<int>{first->clearStage(), second->clearStage(), mgr.FindChapterBase(3)->clearStage()}),
              (std::vector<int>{6, 2, 0}));
    EXPECT_TRUE(first->isRewardRecv && first->isOpen() && first->isComplete());
    EXPECT_FALSE(second->isRewardRecv);
    EXPECT_TRUE(second->isOpen());
    EXPECT_FALSE(second->isComplete());
    EXPECT_FALSE(mgr.FindChapterBase(3)->isOpenServer || mgr.FindChapterBase(3)->isOpenClient);
    EXPECT_EQ(mgr.GetStageTotalCount(), 8);

    // The second number is the stage's state: 1 sets both complete and rewarded, 2 sets complete
    // with the reward still to take. Stage 9999 is passed over.
    mgr.ApplyCampaignStage(2, {{2001, 1}, {2002, 2}, {9999, 1}});
    EXPECT_EQ(mgr.currChapter, 2);
    std::vector<std::pair<bool, bool>> flags;
    for (const auto& stage : second->lstBase) flags.emplace_back(stage->isComplete, stage->isReward);
    EXPECT_EQ(flags, (std::vector<std::pair<bool, bool>>{
                         {true, true}, {true, false}, {false, false}, {false, false}, {false, false}, {false, false}}));
    mgr.ApplyCampaignStage(2, {{2002, 1}});  // later answers keep what they do not list
    EXPECT_TRUE(second->GetStageBase(2001)->isReward);
    EXPECT_TRUE(second->GetStageBase(2002)->isReward);
    // The current chapter moves to 77 although there is none, and stage 2001 keeps its flags
    // because it is looked up in the named chapter.
    mgr.ApplyCampaignStage(77, {{2001, 0}});
    EXPECT_EQ(mgr.currChapter, 77);
    EXPECT_TRUE(second->GetStageBase(2001)->isReward);

    // A new chapter raises the server's flag and leaves the client's one to the check of the
    // terms; 88 is passed over.
    mgr.ApplyNewChapter({3, 88});
    EXPECT_TRUE(mgr.FindChapterBase(3)->isOpenServer);
    EXPECT_FALSE(mgr.FindChapterBase(3)->isOpenClient);

    // A reward for an unknown chapter gives null but still makes it the current one, which is why
    // the stage reward after it finds nothing.
    EXPECT_EQ(mgr.ApplyChapterReward(88), nullptr);
    EXPECT_EQ(mgr.currChapter, 88);
    EXPECT_EQ(mgr.ApplyStageReward(2003), nullptr);  // no current chapter
    EXPECT_EQ(mgr.ApplyChapterReward(2), second);
    EXPECT_TRUE(second->isRewardRecv);
    // Taking a reward marks the stage rewarded without marking it complete.
    EXPECT_EQ(mgr.ApplyStageReward(2003), second->GetStageBase(2003));
    EXPECT_TRUE(second->GetStageBase(2003)->isReward);
    EXPECT_FALSE(second->GetStageBase(2003)->isComplete);
    EXPECT_EQ(mgr.ApplyStageReward(1001), nullptr);  // not in the current chapter
}

TEST_F(CampaignManagerTest, OpenTermsByType) {
    // Chapter 1 is left one stage short, chapter 2 is full and chapter 3 barely begun, which gives
    // the total of 12 that the cases test from both sides.
    mgr.ApplyCampaign({{1, 5, 0}, {2, 6, 0}, {3, 1, 0}});
    // The type is passed as a number, so that the cases can also hold values that name no term,
    // such as -4.
    auto term = [](int type, int value) {
        OpenTerms t;
        t.termsID(type);
        t.termsValue = value;
        return t;
    };
    struct Case { int type; int value; bool open; };
    const Case cases[] = {
        {0, 0, true},    // None
        {1, 2, true},    // chapter 2 has its six stages
        {1, 1, false},   // chapter 1 is one short
        {1, 42, false},  // no such chapter
        {2, 0, true},    // TotalStage 0 always
        {2, 12, true},   // 5 + 6 + 1, complete or not
        {2, 13, false},
        {3, 0, false},   // Max
        {-4, 0, false},  // negative types become Max
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "," << c.value);
        EXPECT_EQ(mgr.IsOpenSatisfy(term(c.type, c.value)), c.open);
    }
}

// A chapter is listed while the client's flag is up and the server's is down. Listing does not
// raise the server's flag, so the chapter comes back at each call until an answer names it.
TEST_F(CampaignManagerTest, NoneOpenChaptersAreListedUntilTheServerKnowsThem) {
    EXPECT_EQ(mgr.GetNoneOpenChapterList(), (std::vector<int>{1}));  // the None term always holds
    mgr.ApplyCampaign({{1, 5, 0}});
    EXPECT_TRUE(mgr.GetNoneOpenChapterList().empty());  // both flags raised by the answer
    EXPECT_EQ(ClientFlags(), (std::vector<bool>{true, false, false, false}));

    mgr.ApplyCampaign({{1, 6, 0}});  // chapter 1 complete: chapter 2 opens on the client
    EXPECT_EQ(mgr.GetNoneOpenChapterList(), (std::vector<int>{2}));
    EXPECT_EQ(mgr.GetNoneOpenChapterList(), (std::vector<int>{2}));  // listed on every entry
    mgr.ApplyNewChapter({2});
    EXPECT_TRUE(mgr.GetNoneOpenChapterList().empty());

    // Chapter 1 has 6 cleared stages, so 4 more here make exactly the ten that chapter 3 asks for.
    mgr.FindChapterBase(2)->SetClearStage(4);  // 10 cleared: chapter 3 opens
    EXPECT_EQ(mgr.GetNoneOpenChapterList(), (std::vector<int>{3}));
    EXPECT_EQ(ClientFlags(), (std::vector<bool>{true, true, true, false}));  // chapter 4 has no term

    // With chapter 1 at 0, chapter 2 loses its term and the total falls to 4, below the ten of
    // chapter 3. Chapter 1 stays open since its own term always holds.
    mgr.FindChapterBase(1)->SetClearStage(0);  // the check can lower a flag the answer raised
    mgr.CheckOpenClient();
    EXPECT_EQ(ClientFlags(), (std::vector<bool>{true, false, false, false}));

    // Chapter 4 has no open term to raise its flag, so it is set by hand, and the listing leaves
    // it up.
    mgr.FindChapterBase(4)->SetIsOpenClient(true);
    EXPECT_EQ(mgr.GetNoneOpenChapterList(), (std::vector<int>{4}));

    mgr.Destroy();
    EXPECT_FALSE(mgr.isValid());
    EXPECT_TRUE(mgr.GetNoneOpenChapterList().empty());
}

// Reads of each value are counted, to see where the test stops.
class CountingTerms : public Campaign::ITerms {
public:
    CountingTerms(int level, int rating) : level_(level), rating_(rating) {}
    int chapterID() const override { return 0; }
    int clearStage() const override { return 0; }
    int teamLv() const override { ++levelReads; return level_; }
    int teamRating() const override { ++ratingReads; return rating_; }

    // The counters are mutable because the reads they count are const methods.
    mutable int levelReads = 0;
    mutable int ratingReads = 0;

private:
    int level_;
    int rating_;
};

TEST_F(CampaignManagerTest, EntryTermsNeedEveryTermAndStopAtTheFirstFailure) {
    CampaignChapterData row;
    // Type 0 asks for a team level and type 1 for a team rating. Their order in the row is the
    // order of the test, so the level is read first.
    for (auto [type, value] : {std::pair{0, 10}, std::pair{1, 5000}}) {
        Campaign::EnterTerms t;
        t.termsID(type);
        t.termsValue = value;
        row.lstEnterTemrs.push_back(t);
    }
    struct Case { int level; int rating; bool enter; int ratingReads; };
    // Both bounds are inclusive. Level 9 fails the first term and its high rating is not read;
    // level 30 passes, and a rating of 4999 then misses by one.
    const Case cases[] = {{10, 5000, true, 1}, {9, 9999, false, 0}, {30, 4999, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "," << c.rating);
        CountingTerms source(c.level, c.rating);
        EXPECT_EQ(row.IsEnterSatisfy(source), c.enter);
        EXPECT_EQ(source.levelReads, 1);
        EXPECT_EQ(source.ratingReads, c.ratingReads);
    }
    // A row without entry terms lets in even level 0 and rating 0.
    EXPECT_TRUE(CampaignChapterData{}.IsEnterSatisfy(CountingTerms(0, 0)));

    // The chapters answer with the account's level (1 for a new account) and team rating (0).
    EXPECT_TRUE(mgr.FindChapterBase(1)->isEnter());   // level 1
    EXPECT_FALSE(mgr.FindChapterBase(2)->isEnter());  // level 5 and rating 300
}

TEST_F(CampaignManagerTest, InitializeResetsProgressAndDestroyDropsAnUntakenMatch) {
    mgr.ApplyCampaign({{1, 6, 1}});
    mgr.Initialize();
    EXPECT_EQ(mgr.FindChapterBase(1)->clearStage(), 0);
    EXPECT_FALSE(mgr.FindChapterBase(1)->isOpenServer);
    // The match is set and not taken, so that Destroy has something to drop.
    ASSERT_TRUE(mgr.gameDataLink.SetMatchData(
        Campaign::StageMatch{std::make_shared<Match::TeamInfo>(), std::make_shared<Match::TeamInfo>(), 220001}));
    mgr.Destroy();
    EXPECT_EQ(mgr.gameDataLink.handedMatch(), nullptr);
    EXPECT_TRUE(mgr.lstChapter.empty());
}

}  // namespace

}  // namespace CampaignManagerTestLocal
