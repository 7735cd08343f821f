/*
 * Builds PlayerBase cards from table rows by TID and checks how their numbers come about. A card's
 * statistics are sums over status categories, with the base values in one and bonuses in the
 * others, and the overall is a weighted sum that is kept until a category changes. The fixture
 * loads the tables before any card is made, because a card takes its rows when it is constructed.
 * The last test shows which parts a clone shares with its source and which it holds for itself.
 */
#include "club/card/PlayerBase.h"

#include "club/card/Condition.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/card/PlayerBaseStatus.h"
#include "club/card/PlayerBaseStuffment.h"
#include "club/records/GameTotalRecord.h"
#include "club/records/RealRecord.h"
#include "club/stuff/StuffUnit.h"
#include "tests/club/card/CardTableFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PlayerBaseTestLocal {

namespace {

using Category = PlayerBase::StatusCategory;

// Selects a single category, so that the overall of one category can be asked for apart from the
// rest. The category's number is the bit that gets set.
Bit32Flag Only(Category category) {
    Bit32Flag flags;
    flags.Active(static_cast<int>(category));
    return flags;
}

}  // namespace

// Loads the default tables for each test. Cards have to be created in the test body, after this
// step, or they would find no rows.
class PlayerBaseTest : public CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        LoadTables();
    }
};

TEST_F(PlayerBaseTest, BuildsIdentityAndCategoriesFromItsRows) {
    PlayerBase card(1001);
    EXPECT_EQ(card.uniqueID(), 1001);
    EXPECT_EQ(card.playerNO(), 501);
    EXPECT_EQ(card.cardKind(), CardKindType::Normal);
    EXPECT_EQ(card.mainPosition(), PlayerPosition::SS);
    EXPECT_EQ(card.year(), 2023);
    ASSERT_NE(card.playerStatus(), nullptr);
    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE(c);
        // A new card has categories 0 to 5 and answers null for 6 and 7, so callers must check the
        // pointer for those two.
        EXPECT_EQ(card.GetStatus(static_cast<Category>(c)) != nullptr, c <= 5);
    }
    EXPECT_EQ(card.GetStat(PlayerStat::B_Power), 70);
    EXPECT_EQ(card.lineupIndex(), -1);
    EXPECT_EQ(card.conditionState(), ConditionState::Normal);
    EXPECT_EQ(card.playerUpgrade()->cardLevel, 1);
    EXPECT_EQ(card.playerEnchant(), 1);
    ASSERT_NE(card.realRecord(), nullptr);
    EXPECT_EQ(card.realRecord()->cardTID(), 1001);
    EXPECT_EQ(card.realRecord()->position(), static_cast<std::uint8_t>(PlayerPosition::SS));
    EXPECT_EQ(card.realRecord()->year(), 2023);
    ASSERT_NE(card.gameTotalRecord(), nullptr);
    EXPECT_EQ(card.gameTotalRecord()->uniqueID(), 1001);
    EXPECT_NE(card.batterRec(), nullptr);
}

TEST_F(PlayerBaseTest, RealRecordTakesThePositiveTableValues) {
    PlayerBase card(1002);
    const RealRecord& record = *card.realRecord();
    EXPECT_FLOAT_EQ(record.GetRecord(PlayerBaseRecord::B_HIT), 150);
    EXPECT_FLOAT_EQ(record.GetRecord(PlayerBaseRecord::B_AVG), 0.3f);
    EXPECT_FLOAT_EQ(record.GetRecord(PlayerBaseRecord::P_ERA), 0);
    EXPECT_TRUE(record.isPitcher());
    EXPECT_EQ(record.teamTID(), 0);  // no team row for the group
}

// An unknown TID does not make construction fail. The card has a null playerStatus, enum getters
// answer their end value, numbers are 0 and Clone gives null, so code that takes cards by TID has
// to expect such a card.
TEST_F(PlayerBaseTest, CardWithoutPlayerRowStaysEmpty) {
    PlayerBase card(9999);
    EXPECT_EQ(card.playerStatus(), nullptr);
    EXPECT_EQ(card.uniqueID(), 0);
    EXPECT_EQ(card.mainPosition(), PlayerPosition::Max);
    EXPECT_EQ(card.playerHand(), PlayerHand::TOTAL);
    EXPECT_EQ(card.pitcherHand(), PlayerPitcherHand::TOTAL);
    EXPECT_FALSE(card.isPitcher());
    EXPECT_FALSE(card.isLeftHit());
    EXPECT_EQ(card.overall(), 0);
    EXPECT_EQ(card.conditionState(), ConditionState::Normal);
    EXPECT_EQ(card.GetRating(), 0);
    EXPECT_EQ(card.Clone(), nullptr);
}

TEST_F(PlayerBaseTest, MissingStatisticsRowsGiveZeroCategories) {
    // Opened before the card is made, so that errors raised during construction are caught too.
    Engine::LogCapture log;
    PlayerBase card(1003);
    ASSERT_NE(card.baseStatus(), nullptr);
    EXPECT_EQ(card.GetStat(PlayerStat::B_Contact), 0);
    EXPECT_EQ(card.baseStatus()->pitchStats[0].pitchTID, 0);
    // Zero here is below the min limit of 1 that card 1004 gets in the next test; the two kinds of
    // missing row are not treated alike.
    EXPECT_EQ(card.overall(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "player(1003) is not exists!"));
}

TEST_F(PlayerBaseTest, OverallFollowsTheBatterAndPitcherFormulas) {
    PlayerBase batter(1001);
    // Contact 60 gives 18, power 70 gives 21, running 50 gives 10, defense gives 4 and throw 30
    // gives 3, which makes 56. Later tests change single terms of this sum.
    EXPECT_EQ(batter.overall(), 56);
    EXPECT_EQ(batter.GetPower(false), 250);
    PlayerBase pitcher(1002);
    EXPECT_TRUE(pitcher.isPitcher());
    EXPECT_EQ(pitcher.overall(), 55);  // physical takes the fifth weight, mental the fourth
    EXPECT_EQ(pitcher.GetPower(true), 250);
    EXPECT_EQ(PlayerBase(1005).overall(), 120);  // 150 capped at the max limit
    EXPECT_EQ(PlayerBase(1004).overall(), 1);    // no weight row: the min limit
}

TEST_F(PlayerBaseTest, OverallIsComputedOncePerChange) {
    // Card 1004 has no weight row, so each computation logs one miss.
    PlayerBase card(1004);
    // The error count serves as a counter of computations. Opening the capture after construction
    // keeps messages from building the card out of it.
    Engine::LogCapture log;
    card.overall();
    card.overall();
    card.GetPower(false);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    // A change to a category makes the kept result stale, so the next overall computes once more
    // and the one after it reuses that result.
    card.teamBuffStatus()->Add(PlayerStat::B_Throw, 1);
    card.overall();
    card.overall();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    // Only one result is kept, together with its set of categories. Asking for another set
    // computes and replaces it, so the plain overall after it computes again: 2 + 1 + 1 = 4.
    card.playerStatus()->GetBatterOverall(Only(Category::Base));  // another set
    card.overall();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 4u);
}

TEST_F(PlayerBaseTest, OverallSeesEveryCategoryChange) {
    PlayerBase card(1001);
    EXPECT_EQ(card.overall(), 56);
    card.uniformBadgeStatus()->Add(PlayerStat::B_Contact, 10);  // +3
    EXPECT_EQ(card.overall(), 59);
    card.playerStatus()->Remove(static_cast<int>(Category::UniformBadgeSet));
    EXPECT_EQ(card.overall(), 56);
    EXPECT_EQ(card.GetStat(PlayerStat::B_Contact), 70);  // still counted for statistics
    // Asked for alone, the removed category still yields 10 * 0.3 = 3. Remove takes it out of the
    // set summed for the overall but keeps its values.
    EXPECT_EQ(card.playerStatus()->GetBatterOverall(Only(Category::UniformBadgeSet)), 3);
}

TEST_F(PlayerBaseTest, LowerLimitAppliesOnlyToPitchValues) {
    PlayerBase card(1001);
    // The base value is 10, so the sum is 10 - 15 = -5, and an ordinary statistic is handed out
    // below zero.
    card.tendencyStatus()->Set(PlayerStat::P_Mental, -15);
    EXPECT_EQ(card.GetStat(PlayerStat::P_Mental), -5);
    PlayerBase pitcher(1002);
    // Pushes one pitch value far below zero. It is raised to 1, while the Control value of the
    // same pitch keeps its 40. TID 12 and Pitch02 address the same pitch.
    pitcher.teamBuffStatus()->Add(PitchType::Pitch02, PitchStatType::Stuff, -100);
    EXPECT_EQ(pitcher.GetPitchStat(12, PitchStatType::Stuff), 1);
    EXPECT_EQ(pitcher.GetPitchStat(PitchType::Pitch02, PitchStatType::Control), 40);
}

TEST_F(PlayerBaseTest, StatusAddKeepsAnExistingCategoryAndSumsLimitWhenForced) {
    PlayerBase card(1001);
    PlayerBase::Status& status = *card.playerStatus();
    // Throw is 30 in the base category, so the sum becomes 30 - 40 = -10.
    card.tendencyStatus()->Set(PlayerStat::B_Throw, -40);
    status.Add(static_cast<int>(Category::Tendency), true);  // already there: values stay
    EXPECT_EQ(card.GetStat(PlayerStat::B_Throw), -10);
    // The second argument turns the lower limit on: the same sum of -10 is given as 1 with it and
    // as -10 without.
    const StatUnit limited = status.GetStatUnit(status.statusFlag(), true);
    const StatUnit raw = status.GetStatUnit(status.statusFlag(), false);
    EXPECT_EQ(limited.Get(PlayerStat::B_Throw), 1);
    EXPECT_EQ(raw.Get(PlayerStat::B_Throw), -10);
    EXPECT_EQ(raw.Get(PlayerStat::B_Power), 70);
    // The second argument decides whether the category joins the overall. With false, contact
    // rises to 60 + 100 = 160 for GetStat, but the overall below still uses 60.
    status.Add(static_cast<int>(Category::AddInGame), false);  // statistics only
    card.addStatus()->Set(PlayerStat::B_Contact, 100);
    EXPECT_EQ(card.GetStat(PlayerStat::B_Contact), 160);
    EXPECT_EQ(card.overall(), 52);  // floor(18 + 21 + 10 + 4 - 1)
}

TEST_F(PlayerBaseTest, PitchAverageSumsEachCategorysOwnAverage) {
    PlayerBase card(1002);
    EXPECT_EQ(card.GetPitchAverage(11), 60);
    StatUnit* buff = card.teamBuffStatus();
    buff->Add(PitchType::Pitch01, PitchStatType::Control, 1);
    buff->Add(PitchType::Pitch01, PitchStatType::Stuff, 1);
    // The average is truncated within each category before the categories are added, so small
    // bonuses can vanish here although GetPitchStat shows them.
    EXPECT_EQ(card.GetPitchAverage(11), 60);  // 2 / 3 truncates to 0
    EXPECT_EQ(card.GetPitchStat(11, PitchStatType::Control), 51);
    EXPECT_EQ(card.GetPitchType(99), PitchType::Max);
    EXPECT_EQ(card.GetPitchAverage(99), -6);  // each of six categories answers -1
    // For an unknown pitch the sum is lifted to the limit of 1, so this result does not reveal
    // that the pitch is missing; GetPitchType does, by answering Max.
    EXPECT_EQ(card.GetPitchStat(99, PitchStatType::Control), 1);
    EXPECT_EQ(card.GetPitchTID(PitchType::Pitch02), 12);
    EXPECT_EQ(card.GetPitchTID(PitchType::Max), 0);
    EXPECT_TRUE(card.IsValidPitch(PitchType::Pitch02));
    EXPECT_FALSE(card.IsValidPitch(PitchType::Pitch03));
}

TEST_F(PlayerBaseTest, PositionFitnessAndPenalties) {
    PlayerBase card(1001);
    struct Case { PlayerPosition pos; int fitness; bool penalty; bool penaltyEx; bool playable; };
    // The stricter penalty begins below 49: CF with 48 has it, RF with 49 does not. The plain
    // penalty still applies at 60 and is gone at 90. DH is exempt from both penalties despite
    // fitness 0 but is not playable, while Max is playable with fitness 0.
    const Case cases[] = {
        {PlayerPosition::DH, 0, false, false, false}, {PlayerPosition::P, 0, true, true, false},
        {PlayerPosition::SS, 90, false, false, true}, {PlayerPosition::SB, 60, true, false, true},
        {PlayerPosition::CF, 48, true, true, true},   {PlayerPosition::RF, 49, true, false, true},
        {PlayerPosition::C, 0, true, true, false},    {PlayerPosition::Max, 0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.pos));
        EXPECT_EQ(card.GetPositionStat(c.pos), c.fitness);
        EXPECT_EQ(card.IsPanaltyPosition(c.pos), c.penalty);
        EXPECT_EQ(card.IsPanaltyPositionEx(c.pos), c.penaltyEx);
        EXPECT_EQ(card.IsPlayerablePosition(c.pos), c.playable);
    }
}

TEST_F(PlayerBaseTest, HandRules) {
    struct Case { int tid; bool leftHit; bool leftThrow; };
    // RTRH batter, L_Side pitcher, LTBH batter, LTRH batter, LTLH batter
    const Case cases[] = {{1001, true, false}, {1002, true, true}, {1003, false, false},
                          {1004, true, true},  {1005, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tid);
        PlayerBase card(c.tid);
        EXPECT_EQ(card.isLeftHit(), c.leftHit);
        EXPECT_EQ(card.isLeftThrowHand(), c.leftThrow);
    }
    // Card 1002 counts as left-throwing in the loop above and not here, so the argument selects
    // the rule that is used, whatever the card's own role.
    EXPECT_FALSE(PlayerBase(1002).IsLeftThrowHand(false));
}

TEST_F(PlayerBaseTest, StarterRuleBySide) {
    PlayerBase batter(1001);
    PlayerBase pitcher(1002);
    struct Case { int index; bool batterStarts; bool pitcherStarts; };
    // Batters start at indexes 0 to 8 and pitchers from 14 on. Indexes 9 and 13 make neither a
    // starter, and -1 stands for no place in the lineup.
    const Case cases[] = {{-1, false, false}, {0, true, false}, {8, true, false}, {9, false, false},
                          {13, false, false}, {14, false, true}, {25, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        batter.SetLineupIndex(c.index);
        pitcher.SetLineupIndex(c.index);
        EXPECT_EQ(batter.IsStarter(), c.batterStarts);
        EXPECT_EQ(pitcher.IsStarter(), c.pitcherStarts);
    }
    pitcher.SetLineupIndex(16);
    // A pitcher's slot is counted from 14, so 16 gives 2. A batter's slot is the index itself.
    EXPECT_EQ(pitcher.slotIndex(), 2);
    batter.SetLineupIndex(4);
    EXPECT_EQ(batter.slotIndex(), 4);
}

TEST_F(PlayerBaseTest, SpecialMotionFromTheAppearanceRow) {
    EXPECT_TRUE(PlayerBase(1002).isSpecialMotion);
    EXPECT_FALSE(PlayerBase(1001).isSpecialMotion);  // an empty motion
    EXPECT_FALSE(PlayerBase(1002).IsSpecialMotion(0));
}

// The base category comes from the tables and must not be changed through these setters. Writes to
// it are ignored without an error, and so is a null bonus.
TEST_F(PlayerBaseTest, AddStatWritesOnlyCategoriesOneToFive) {
    PlayerBase card(1001);
    StatUnit bonus;
    bonus.Set(PlayerStat::B_Running, 4);
    card.PlayerAddStat(Category::Base, &bonus);
    card.PlayerAddStat(Category::TeamBuff, &bonus);
    card.PlayerAddStat(Category::Stuff, nullptr);
    card.SetPlayerAddStat(Category::Base, PlayerStat::B_Contact, 1);
    card.AddPlayerAddStat(Category::Tendency, PlayerStat::B_Contact, 2);
    EXPECT_EQ(card.baseStatus()->Get(PlayerStat::B_Running), 50);
    // Only the TeamBuff write counts: 50 + 4 = 54. Had the Base write been taken as well, this
    // would be 58.
    EXPECT_EQ(card.GetStat(PlayerStat::B_Running), 54);
    EXPECT_EQ(card.GetStat(PlayerStat::B_Contact), 62);
    // Empties the bonus categories and leaves the base values, so the card is back at its table
    // numbers.
    card.ClearPlayerAddStatAll();
    EXPECT_EQ(card.GetStat(PlayerStat::B_Running), 50);
    EXPECT_EQ(card.GetStat(PlayerStat::B_Contact), 60);
}

TEST_F(PlayerBaseTest, ApplyConditionLogsABadTidAndStillApplies) {
    PlayerBase card(1001);
    Engine::LogCapture log;
    // Condition TID 0 is reported, yet the count and day still take effect: one step up from
    // Normal gives Good.
    card.ApplyCondition(0, 1, 3);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Condition Setting Error!! CarUID : 1001 / CardTID : 1001 / conditionTID 0"));
    EXPECT_EQ(card.conditionState(), ConditionState::Good);
    // Five steps up are held at Best.
    card.ApplyCondition(1, 5, 2);
    EXPECT_EQ(card.conditionState(), ConditionState::Best);
    card.SetCondition(ConditionState::Worst);
    EXPECT_EQ(card.conditionState(), ConditionState::Worst);
}

TEST_F(PlayerBaseTest, RosterBits) {
    PlayerBase card(1001);
    EXPECT_FALSE(card.IsIncludeToRoster());
    card.OnActiveRoster(2);
    // With a number the question is about that roster alone; without one it is whether the card is
    // on any roster.
    EXPECT_TRUE(card.IsIncludeToRoster(2));
    EXPECT_FALSE(card.IsIncludeToRoster(1));
    card.OnRemoveRoster(2);
    EXPECT_FALSE(card.IsIncludeToRoster());
}

// Status, condition and upgrade are the same objects in both cards, so a change through one is
// seen by the other. Stamina, lock, team buffs and skills are carried over, while experience
// starts again at 0.
TEST_F(PlayerBaseTest, CloneSharesStatusConditionAndUpgrade) {
    auto source = std::make_shared<PlayerBase>(1001);
    source->useStamina = 12;
    source->isLock = true;
    source->SetExp(120);
    source->playerSkill()->AddSkill(1, 3);
    source->teamBuff.Add(77);
    source->SetLineupIndex(3);
    auto clone = source->Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->playerStatus(), source->playerStatus());
    EXPECT_EQ(clone->condition(), source->condition());
    EXPECT_EQ(clone->playerUpgrade(), source->playerUpgrade());
    EXPECT_EQ(clone->useStamina, 12);
    EXPECT_TRUE(clone->isLock);
    EXPECT_EQ(clone->playerExp(), 0);  // a fresh card's growth
    EXPECT_EQ(clone->teamBuff.lstTeamBuff, std::vector<int>{77});
    ASSERT_EQ(clone->playerSkill()->skillCount(), 1);
    EXPECT_EQ(clone->playerSkill()->GetSkillInfoByIndex(0)->skillID, 502);

    // Equipped on the source only, after cloning. Contact +10 adds 3 to the shared status, so the
    // clone's overall also goes from 56 to 59.
    source->OnEquipStuff(std::make_shared<StuffUnit>(9, 3101, std::vector<AddStatData>{{AddStatType::B_Contact, 10}}));
    EXPECT_EQ(clone->overall(), source->overall());
    EXPECT_EQ(clone->overall(), 59);
    // Works in the other direction too: setting the clone's condition changes the source.
    clone->SetCondition(ConditionState::Bad);
    EXPECT_EQ(source->conditionState(), ConditionState::Bad);
    // The lineup index belongs to each card, so placing a clone does not move its source.
    clone->SetLineupIndex(20);
    EXPECT_EQ(source->lineupIndex(), 3);
}

}  // namespace PlayerBaseTestLocal
