/*
 * Drives a SkillManager through changing pitch counts and checks which skills take hold, which
 * records they leave and what is logged. SkillFixture supplies the match, the tables and the Link,
 * whose logs vector collects the skill lines. A test gives a player skills, sets the count on
 * info(), calls ApplySkill or Refresh, then reads the manager's records back through Holders and
 * Skills. The isActive flag on a player's skill and the records in effectListInfo are separate
 * state, and a record can outlast the flag.
 */
#include "match/skills/SkillManager.h"

#include "club/card/PlayerBaseSkill.h"
#include "match/skills/ISkillEffect.h"
#include "match/skills/PlayerSkill.h"
#include "match/skills/SkillInfo.h"
#include "tests/match/skills/SkillTestSupport.h"

namespace SkillManagerTestLocal {

namespace {

using namespace SkillTest;
using Match::Player;
using Match::SkillManager;

constexpr int Always = 9001;    // holds in every top half; three effect rows, ends at a strike change
constexpr int TwoStrikes = 9002;  // holds at two strikes; one row, never counted
// ApplySkill does not find this condition met in these tests, so records of this skill come from
// AddSkill.
constexpr int Never = 9003;

class SkillManagerTest : public SkillFixture {
protected:
    void SetUp() override {
        // Must run first: the base SetUp empties the AssetLoader, which would drop the skill texts
        // that LoadSkills provides.
        SkillFixture::SetUp();
        // TwoStrikes and Never share effect list 952, so their records are told apart by skill id.
        // SkillRow writes level 1, the level Give looks up.
        LoadSkills(SkillRow(Always, 901, 951, 2, 1) + SkillRow(TwoStrikes, 902, 952, 0, 0) + SkillRow(Never, 903, 952, 0, 0),
                   "901,44,0,0\n902,16,2,1\n903,1,99,1\n", "951,3,1,3\n951,4,0,2\n951,7,8,1\n952,1,2,1\n");
        StartMatch();
        TakePositions();
        mgr = std::make_unique<SkillManager>(&gameMgr, &link);
    }

    // Gives one entry per record in list order, so a skill with three effect rows repeats its card
    // id three times.
    std::vector<int> Holders() const {
        std::vector<int> ids;
        for (const auto& r : mgr->effectListInfo.lstInfo) ids.push_back(r->player()->cardTID());
        return ids;
    }
    std::vector<int> Skills() const {
        std::vector<int> ids;
        for (const auto& r : mgr->effectListInfo.lstInfo) ids.push_back(r->skillTID());
        return ids;
    }
    // What the campaign single-view module does on entering a state.
    void Enter(int state) {
        // Refresh comes before ApplySkill so that a skill whose records end on this state is
        // inactive again and can take hold at once.
        mgr->Refresh(state);
        if (state == 10) mgr->ApplySkill();
    }

    std::unique_ptr<SkillManager> mgr;
};

TEST_F(SkillManagerTest, EvaluatesBatterRunnersThenDefendersOncePerPitch) {
    link.standing[Role::ePP_RUNNER_2B] = away(6);
    link.standing[Role::ePP_RUNNER_3B] = away(7);
    // The first-base slot stays empty; the bench and the waiting batters are never evaluated.
    for (const Player* p : {batter(), away(6), away(7), away(1), away(9)}) Give(p, TwoStrikes);
    std::vector<int> expected = {1100, 1106, 1107};
    // Defenders are expected in the order defender() yields them, after the batter and the two
    // runners.
    for (const auto& [position, player] : gameMgr.homeTeam()->defender()) {
        Give(player.get(), TwoStrikes);
        expected.push_back(player->cardTID());
    }
    info().strikeCount(2);

    mgr->ApplySkill();
    EXPECT_EQ(Holders(), expected);
    EXPECT_EQ(link.logs.size(), expected.size());
}

TEST_F(SkillManagerTest, PlayerSkillTakesTheCardsLevelledSkillsThatHaveRows) {
    PlayerBase::SkillBase* cardSkills = batter()->playerBase()->playerSkill();
    ASSERT_NE(cardSkills, nullptr);
    cardSkills->lstPlayerSkill.emplace();
    // Slot by slot: TwoStrikes at level 1 has a row, Always at level 0 is locked, 4242 is in no
    // table, TwoStrikes has no level 2 row, and Never at level 1 has one.
    for (const PlayerBase::SkillInfo& slot : {PlayerBase::SkillInfo(TwoStrikes, 1), PlayerBase::SkillInfo(Always, 0),
                                              PlayerBase::SkillInfo(4242, 1), PlayerBase::SkillInfo(TwoStrikes, 2),
                                              PlayerBase::SkillInfo(Never, 1)}) {
        cardSkills->AddSkill(slot);
    }
    Match::PlayerSkill skills(batter());
    std::vector<int> ids;
    for (const Match::SkillInfo& info : skills.lstInfo) {
        ids.push_back(info.skillTID());
        EXPECT_FALSE(info.isActive);
    }
    EXPECT_EQ(ids, (std::vector<int>{TwoStrikes, Never}));  // locked, unknown and missing levels skipped
    // GetInfo hands out the stored element itself, so a change made through it reaches the list.
    EXPECT_EQ(skills.GetInfo(Never), &skills.lstInfo[1]);
    EXPECT_EQ(skills.GetInfo(Always), nullptr);
    skills.Add(static_cast<const SkillData*>(nullptr));
    EXPECT_EQ(skills.GetInfo(0), &skills.lstInfo[2]);  // a skill without a row reads as id 0
    skills.lstInfo[0].isActive = true;
    skills.Reset();
    EXPECT_FALSE(skills.lstInfo[0].isActive);
}

TEST_F(SkillManagerTest, TakesHoldOnlyWhenItWasInactive) {
    Give(batter(), TwoStrikes);
    const Match::SkillInfo& skill = skillsOf(batter()).lstInfo[0];
    info().strikeCount(2);
    mgr->ApplySkill();
    mgr->ApplySkill();  // still holding: no second take
    EXPECT_EQ(link.logs.size(), 1u);
    EXPECT_TRUE(skill.isActive);

    info().strikeCount(1);
    mgr->ApplySkill();
    EXPECT_FALSE(skill.isActive);
    EXPECT_EQ(Holders().size(), 1u);  // the record outlives the condition

    // One strike cleared the flag, so this is a fresh take. It adds a second record beside the
    // first, which is still there because Refresh was not called.
    info().strikeCount(2);
    mgr->ApplySkill();
    EXPECT_EQ(link.logs.size(), 2u);
    EXPECT_EQ(Skills(), (std::vector<int>{TwoStrikes, TwoStrikes}));
}

TEST_F(SkillManagerTest, TakesHoldAgainAfterItsRecordsEnd) {
    Give(batter(), Always);
    mgr->ApplySkill();
    ASSERT_EQ(Holders(), (std::vector<int>{1100, 1100, 1100}));

    Engine::LogCapture log;
    info().strikeCount(1);
    // The records began at 0 strikes and now see 1, so all three end, each with its own log line,
    // and the skill's flag is released.
    mgr->Refresh(8);
    EXPECT_TRUE(Holders().empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Info),
              (std::vector<std::string>(3, "[Skill] Remove : (1100) - 9001")));
    EXPECT_FALSE(skillsOf(batter()).lstInfo[0].isActive);

    mgr->ApplySkill();
    EXPECT_EQ(link.logs.size(), 2u);
    EXPECT_EQ(Holders().size(), 3u);
}

TEST_F(SkillManagerTest, OnlyTheSkillThatHoldsBuildsRecords) {
    // Never is listed first, so its failed condition must not stop the skill after it from being
    // evaluated.
    Give(batter(), Never);
    Give(batter(), TwoStrikes);
    info().strikeCount(2);
    mgr->ApplySkill();
    EXPECT_EQ(Skills(), (std::vector<int>{TwoStrikes}));
    EXPECT_FALSE(skillsOf(batter()).lstInfo[0].isActive);
    EXPECT_TRUE(skillsOf(batter()).lstInfo[1].isActive);
}

TEST_F(SkillManagerTest, AddSkillAndClearFindByIds) {
    Give(batter(), Never);
    // The middle argument picks the club, true for home. Card 1100 is an away card, so this lookup
    // fails.
    mgr->AddSkill(1100, true, Never);    // no such card at home
    mgr->AddSkill(1100, false, 4242);    // no such skill
    mgr->AddSkill(9999, false, Never);
    EXPECT_TRUE(Holders().empty());

    mgr->AddSkill(1100, false, Never);  // applied without its condition
    EXPECT_EQ(Skills(), (std::vector<int>{Never}));
    EXPECT_EQ(link.logs.size(), 1u);

    Engine::LogCapture log;
    mgr->Clear(1100, true, Never);
    EXPECT_EQ(Holders().size(), 1u);
    mgr->Clear(1100, false, Never);
    EXPECT_TRUE(Holders().empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Info), (std::vector<std::string>{"[Skill] Remove : (1100) - 9003"}));
    // The record is already gone and the next call passes an empty pointer, so neither removes or
    // logs anything more.
    mgr->Clear(1100, false, Never);
    mgr->Clear(std::shared_ptr<Match::ISkillEffect>());
    EXPECT_EQ(log.Messages(Engine::LogType::Info).size(), 1u);
}

TEST_F(SkillManagerTest, RecordWhoseSkillIsGoneIsStillRemovedWithoutALog) {
    Give(batter(), Never);
    mgr->AddSkill(1100, false, Never);
    // Emptying the list leaves the record in the manager with no skill to look up, and Clear must
    // still drop it.
    skillsOf(batter()).lstInfo.clear();
    Engine::LogCapture log;
    mgr->Clear(1100, false, Never);
    EXPECT_TRUE(Holders().empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(SkillManagerTest, CampaignMatchLogsEachTimeTheSkillTakesHold) {
    Give(batter(), Always);
    struct Pitch {
        int strikes;
        int balls;
    };
    // The count seen at each pitch's Ready2Hit and ThrowWait. New records last saw 0 strikes, so
    // they end at every pitch that shows strikes, until a new batter's count is back at 0.
    const Pitch pitches[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 1}};
    std::vector<std::size_t> logsAfter;
    // State 6 only refreshes. The first pitch then logs once, and the next two each end the
    // records at state 8 and take hold again at state 10. The last two show 0 strikes, so the
    // records live on and the total stays at 3.
    Enter(6);
    for (const Pitch& p : pitches) {
        info().strikeCount(p.strikes);
        info().ballCount(p.balls);
        Enter(8);
        Enter(10);
        logsAfter.push_back(link.logs.size());
    }
    EXPECT_EQ(logsAfter, (std::vector<std::size_t>{1, 2, 3, 3, 3}));
}

}  // namespace

}  // namespace SkillManagerTestLocal
