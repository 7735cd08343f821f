/*
 * Turns rosters into TeamInfo objects and checks what ends up in them, along with the small
 * TeamUnit and TeamSelect types. The fixture sets up account, club, cards and roster 0.
 * TeamFactory then looks the roster up by number through UserTeamManager, picks a starter, and
 * fills in players and uniform. It gives null when roster, club or starter is missing. The cards
 * in a team are the collection's own objects, so building a team also changes the lineup index
 * those cards report.
 */
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/roster/Roster.h"
#include "club/roster/TeamFactory.h"
#include "club/roster/TeamInfo.h"
#include "club/roster/TeamSelect.h"
#include "club/roster/TeamUnit.h"
#include "club/roster/UserTeamManager.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "tests/club/collection/CollectionFixture.h"

#include <vector>

namespace TeamFactoryTestLocal {

namespace {

// The user plays club 1 (team 202301, uniform 11: home outfit 1001, away 1002) with roster 0:
// 1005 at C, 1001 at SS, 1004 at DH, SP 1002 in SP2; the bench and the rest empty.
class TeamFactoryTest : public CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        LoadExtra({{"UniformList", SampleText("UniformList")}, {"TeamBadge", SampleText("TeamBadge")},
                   {"TeamGroup", SampleText("TeamGroup")}});
        ASSERT_TRUE(UniformListTBL::Inst().Initialize());
        ASSERT_TRUE(TeamBadgeTBL::Inst().Initialize());
        ASSERT_TRUE(TeamGroupTBL::Inst().Initialize());
        for (int tid : {1001, 1002, 1004, 1005}) ASSERT_TRUE(CardManager::Inst().BuildCard(tid));
        UserInfo::SetAccountInfo(777, "club", 0, 0, 0);
        // The club must be set before SetTeamUniform(0) at the end, because 0 resolves to the
        // default uniform of the current club.
        team.SetTeamListTID(1);
        roster = team.BuildRoster(0);
        roster->ApplyLineup(0, PlayerPosition::C, Card(1005), true);
        roster->ApplyLineup(4, PlayerPosition::SS, Card(1001), true);
        roster->ApplyLineup(8, PlayerPosition::DH, Card(1004), true);
        roster->ApplyLineup(15, PlayerPosition::SP, Card(1002), true);
        roster->SetTeamUniform(0);
    }
    static std::shared_ptr<PlayerBase> Card(int tid) { return CardManager::Inst().FindCard(tid); }

    // Bound when the fixture object is constructed, which comes before SetUp, so SetUp can already
    // use it.
    UserTeamManager& team = UserTeamManager::Inst();
    std::shared_ptr<Roster> roster;
};

}  // namespace

// The user code comes from the account set in SetUp, and the team ids and uniform from club 1. The
// players list keeps a null entry for an empty slot, so a card's place in the list equals its slot
// index.
TEST_F(TeamFactoryTest, UserTeamFromRoster) {
    const auto info = TeamFactory::Make_Team_ByRosterNo(0, Match::FieldType::Home, true);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->userCode, 777);
    EXPECT_EQ(info->fieldType, Match::FieldType::Home);
    EXPECT_TRUE(info->myTeam);
    EXPECT_EQ(info->teamName, "1300001");  // no string tables: the id's digits
    EXPECT_EQ(info->teamTID, 202301);
    EXPECT_EQ(info->teamGroupTID, 1);
    EXPECT_EQ(info->starter, 15);  // SP1 is empty
    EXPECT_EQ(info->teamUniformTID, 11);
    EXPECT_EQ(info->homeUniformTID, 1001);
    EXPECT_EQ(info->awayUniformTID, 1002);

    std::vector<int> ids;
    for (const auto& card : info->players) ids.push_back(card ? card->playerTID() : 0);
    std::vector<int> expected(26, 0);
    expected[0] = 1005;
    expected[4] = 1001;
    expected[8] = 1004;
    expected[15] = 1002;
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(info->players[4], Card(1001));  // the collection's own card
    // Pitcher slots count from 14, so pitcher 1 is the card in slot 15.
    EXPECT_EQ(info->GetLineupPitcher(1), Card(1002));
}

// Cards 1001 and 1002 sit in two rosters, but a card reports only one lineup index. Building a
// team must set it from the roster asked for, whichever roster was read before.
TEST_F(TeamFactoryTest, UnitsFollowThisRosterEvenWhenInAnother) {
    const auto other = team.BuildRoster(1);
    other->ApplyLineup(11, PlayerPosition::BENCH, Card(1001));
    other->ApplyLineup(14, PlayerPosition::SP, Card(1002));
    // Turns the shared cards to roster 1 first. Index 4 further down can then only come from the
    // factory reading roster 0.
    other->GetLineupPlayers();
    ASSERT_EQ(Card(1001)->lineupIndex(), 11);

    ASSERT_TRUE(TeamFactory::Make_Team_ByRosterNo(0, Match::FieldType::Away, false));
    EXPECT_EQ(Card(1001)->lineupIndex(), 4);
    EXPECT_EQ(Card(1001)->lineupPosition(), static_cast<int>(PlayerPosition::SS));
    EXPECT_EQ(Card(1002)->lineupIndex(), 15);

    const auto second = TeamFactory::Make_Team_ByRosterNo(1, Match::FieldType::Away, false);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->starter, 14);
    EXPECT_EQ(Card(1001)->lineupIndex(), 11);
    EXPECT_EQ(second->teamUniformTID, 0);  // no uniform set on that roster
    EXPECT_EQ(second->homeUniformTID, 0);
}

// Takes away one requirement at a time. Roster 2 was not built, then roster 0 loses its only
// pitcher, and at the end the club is set to 0.
TEST_F(TeamFactoryTest, NoTeamWithoutRosterClubOrStarter) {
    EXPECT_EQ(TeamFactory::Make_Team_ByRosterNo(2, Match::FieldType::Away, false), nullptr);

    roster->ApplyLineup(15, PlayerPosition::SP, nullptr);
    Engine::LogCapture capture;
    EXPECT_EQ(TeamFactory::Make_Team_ByRosterNo(0, Match::FieldType::Away, false), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "[ROSTER(0)]"));

    // The starter is the lowest filled slot among the SP slots: 18 is chosen while it is alone,
    // then 14 as soon as that is filled. The slot decides and not the card, since 1005 served as
    // catcher in SetUp.
    roster->ApplyLineup(18, PlayerPosition::SP, Card(1002));
    EXPECT_EQ(TeamFactory::GetStarter(*roster), 18);
    roster->ApplyLineup(14, PlayerPosition::SP, Card(1005));
    EXPECT_EQ(TeamFactory::GetStarter(*roster), 14);

    // Slot 14 is filled by now, so the null result can only be due to the missing club.
    team.SetTeamListTID(0);
    EXPECT_EQ(TeamFactory::Make_Team_ByRosterNo(0, Match::FieldType::Away, false), nullptr);

    // A null team or a null roster is accepted and nothing is filled in, so the players list stays
    // empty.
    TeamFactory::SetTeamInfoPlayers(nullptr, roster.get());
    Match::TeamInfo info;
    TeamFactory::SetTeamInfoUniform(&info, nullptr);
    EXPECT_TRUE(info.players.empty());
}

// Id 0 builds an empty unit, while an id or group with no match gives null. Callers have to tell
// these two results apart.
TEST_F(TeamFactoryTest, TeamUnitAndTeamSelect) {
    const auto zero = Unit::TeamUnit::Build(0);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->teamTID, 0);
    EXPECT_EQ(zero->year, 0);
    const auto unit = Unit::TeamUnit::Build(202302);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->teamGroupTID, 2);
    EXPECT_EQ(unit->year, 2023);
    EXPECT_FALSE(Unit::TeamUnit::Build(999999));
    const auto byGroup = Unit::TeamUnit::BuildByGroupTID(1);
    ASSERT_TRUE(byGroup);
    EXPECT_EQ(byGroup->teamTID, 202301);
    EXPECT_FALSE(Unit::TeamUnit::BuildByGroupTID(77));

    // A team is valid only when it has both ids, so group 3 with team id 0 is not enough. Setting
    // from null keeps the earlier values and does not clear them.
    TeamSelect::TeamBase base;
    EXPECT_FALSE(base.isValid());
    base.teamGroupTID = 3;
    EXPECT_FALSE(base.isValid());  // team id 0
    TeamSelect::TeamBase other{202303, 3};
    base.Set(&other);
    EXPECT_TRUE(base.isValid());
    base.Set(nullptr);
    EXPECT_EQ(base.teamTID, 202303);

    TeamSelect::SetInfo setInfo;
    setInfo.lstTeams.push_back(other);
    setInfo.selectedTeam.Set(&other);
    setInfo.Reset();
    EXPECT_TRUE(setInfo.lstTeams.empty());
    EXPECT_FALSE(setInfo.selectedTeam.isValid());
}

}  // namespace TeamFactoryTestLocal
