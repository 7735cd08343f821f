/*
 * Checks the manager that holds the user's rosters and club state. Rosters are built by number and
 * are then reachable by number, by list position or by stepping to the next one. Queries about a
 * lineup are passed on to the roster and answer with nothing when it does not exist. Club, uniform
 * and badge are kept for the whole account, and setting the badge pushes it to the rosters that
 * exist at that moment.
 */
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamData.h"
#include "club/roster/UserTeamManager.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "tests/club/collection/CollectionFixture.h"

namespace UserTeamManagerTestLocal {

namespace {

class UserTeamManagerTest : public CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        LoadExtra({{"UniformList", SampleText("UniformList")}, {"TeamBadge", SampleText("TeamBadge")}});
        ASSERT_TRUE(UniformListTBL::Inst().Initialize());
        ASSERT_TRUE(TeamBadgeTBL::Inst().Initialize());
    }
    // The same object in every test, so the state each one needs is set up again before it runs.
    UserTeamManager& team = UserTeamManager::Inst();
};

}  // namespace

// Rosters 0 and 2 leave a gap at 1. Without rotation the step from the last roster gives null, and
// with rotation it wraps to the first. A number that has no roster does not lead to the next
// higher one: from 1, rotation gives roster 0 and no rotation gives null.
TEST_F(UserTeamManagerTest, LookupsAndNextRoster) {
    const auto r0 = team.BuildRoster(0);
    const auto r2 = team.BuildRoster(2);
    EXPECT_EQ(team.FindRoster(1), nullptr);
    EXPECT_FALSE(team.IsValidRoster(1));
    EXPECT_EQ(team.FindRoster(2), r2);
    struct Case { int rosterNo; bool rotation; std::shared_ptr<Roster> next; };
    const Case cases[] = {{0, false, r2}, {2, false, nullptr}, {2, true, r0}, {1, true, r0}, {1, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rosterNo << " " << c.rotation);
        EXPECT_EQ(team.NextRoster(c.rosterNo, c.rotation), c.next);
    }
    EXPECT_EQ(team.rosterCount(), 2);
    // The brackets take a position in the list and not a roster number, so position 1 is roster 2.
    EXPECT_EQ(team[1], r2);
    EXPECT_EQ(team[2], nullptr);

    team.Destroy();
    EXPECT_FALSE(team.isValid());
    EXPECT_EQ(team.NextRoster(0, true), nullptr);
}

// A second build with the same number logs an error but still returns the existing roster. The
// name given in between shows that the roster was not replaced or reset.
TEST_F(UserTeamManagerTest, BuildingTwiceKeepsTheFirst) {
    Engine::LogCapture capture;
    const auto first = team.BuildRoster(1);
    first->ApplyRosterName("Main");
    EXPECT_TRUE(capture.Contains("[ROSTER] roster(1) build is success!"));
    EXPECT_EQ(team.BuildRoster(1), first);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "[ROSTER] roster(1) is exists!"));
    EXPECT_EQ(team.rosterCount(), 1);
    EXPECT_EQ(team.FindRoster(1)->rosterName, "Main");
}

// With a card id GetLineupPlayer returns one card, and without it the list of all placed cards.
TEST_F(UserTeamManagerTest, ForwardedQueriesAnswerNoneForUnknownRosters) {
    const auto roster = team.BuildRoster(0);
    const auto card = CardManager::Inst().BuildCard(1001);
    roster->ApplyLineup(4, PlayerPosition::SS, card);
    EXPECT_EQ(team.GetLineupPlayer(0, 1001), card);
    EXPECT_EQ(team.GetLineupPlayerByIndex(0, 4), card);
    EXPECT_EQ(team.GetLineupBatters(0)->size(), 1u);
    EXPECT_TRUE(team.GetLineupPitchers(0)->empty());
    EXPECT_EQ(team.GetLineupPlayer(0)->size(), 1u);
    EXPECT_EQ(team.GetLineupPlayer(1, 1001), nullptr);
    EXPECT_EQ(team.GetLineupPlayerByIndex(1, 4), nullptr);
    // No list at all means the roster is unknown. That differs from roster 0 above, whose pitcher
    // list exists but is empty, so callers must check before they dereference.
    EXPECT_FALSE(team.GetLineupBatters(1));
    EXPECT_FALSE(team.GetLineupPitchers(1));
    EXPECT_FALSE(team.GetLineupPlayer(1));
}

// The club counts as not yet created while no team is chosen, and setting 0 does not change that.
// Group 1 resolves to team 202301 and its uniform 11.
TEST_F(UserTeamManagerTest, ClubState) {
    EXPECT_TRUE(team.isTeamCreateState());
    EXPECT_EQ(team.teamUniformID(), 0);
    team.SetTeamListTID(0);
    EXPECT_EQ(team.teamTID, 0);
    EXPECT_TRUE(team.isTeamCreateState());
    team.SetTeamGroupNo(1);
    EXPECT_EQ(team.teamTID, 202301);
    EXPECT_FALSE(team.isTeamCreateState());
    EXPECT_EQ(team.GetTeamUniformID(), 11);
    // The group number is kept even though no team is found for it, and the team id goes back to 0
    // instead of keeping 202301 from before.
    team.SetTeamListTID(99);  // a group without a team-list row
    EXPECT_EQ(team.teamGroupTID, 99);
    EXPECT_EQ(team.teamTID, 0);
}

// SetBadgeID writes the account's badge and that of each existing roster. A roster built
// afterwards starts with 0, so the badge has to be set once more when building is done.
TEST_F(UserTeamManagerTest, BadgeReachesEveryRoster) {
    const auto before = team.BuildRoster(0);
    team.SetBadgeID(2);
    EXPECT_EQ(before->badgeID(), 2);
    EXPECT_EQ(UserInfo::accountBadgeID(), 2);
    // Rosters built during the bulk load get the badge from its last step.
    const auto during = team.BuildRoster(1);
    EXPECT_EQ(during->badgeID(), 0);
    team.SetBadgeID(UserInfo::accountBadgeID());
    EXPECT_EQ(during->badgeID(), 2);
    EXPECT_EQ(before->badgeID(), 2);
}

// Compares the uniform's badge with the account's. Uniform 11 and the new account both have none,
// which counts as a match. Uniform 12 needs badge 1 and matches only after SetBadgeID. Without a
// uniform or a roster the answer is false.
TEST_F(UserTeamManagerTest, UniformBadgeSet) {
    const auto roster = team.BuildRoster(0);
    EXPECT_FALSE(team.IsUniformBadgeSet(0));  // no uniform
    EXPECT_FALSE(team.IsUniformBadgeSet(5));  // no roster
    roster->SetTeamUniform(11);  // a uniform without a badge, an account without one
    EXPECT_TRUE(team.IsUniformBadgeSet(0));
    roster->SetTeamUniform(12);  // badge 1
    EXPECT_FALSE(team.IsUniformBadgeSet(0));
    team.SetBadgeID(1);
    EXPECT_TRUE(team.IsUniformBadgeSet(0));
}

TEST(UserTeamRecords, StartEmpty) {
    const User::UserTeamData data;
    EXPECT_EQ(data.teamGroupTID, 0);
    EXPECT_EQ(data.lstLineup.cardCount(), 0);
    EXPECT_EQ(data.modeInfo.winTotalCount, 0);
    // The kind alone does not make the entry active. It becomes active once its count is above
    // zero.
    User::ActiveKindData kind(3);
    EXPECT_FALSE(kind.isActive());
    kind.count = 1;
    EXPECT_TRUE(kind.isActive());
}

}  // namespace UserTeamManagerTestLocal
