/*
 * Checks the rating sums of a club, a roster and single cards against numbers worked out from
 * small tables. SetUp loads buffs, upgrades, levels, uniforms and a badge, and RatedRoster puts
 * them to use on a lineup of two batters and three pitchers. The club rating adds up what the
 * account owns, whereas the roster ratings add extras for equipped buffs and the worn uniform to
 * each card they reach. Some sums count only active buffs and others do not, which is why 505 is
 * equipped but can never be active.
 */
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamRating.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "engine/log/Debug.h"
#include "tables/progression/UniformListTBL.h"
#include "tests/club/teambuff/TeamClubFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace TeamRatingTestLocal {

using Manage::Rating::TeamRating;
using TeamBuff::BuffState;

// Cards 2001-2008 rate 101-108 (836 together). Buffs: 501 pitchers of club 7 (3 needed; batters
// and club-7 pitchers), PRating 5, TRating 7; 502 year 2019 (batters, then everyone), PRating 11;
// 505 needs 9 cards, reaches everyone, PRating 100. Upgrades 11 (rating 3) and 12 (rating 4).
// Levels need 100, 150 and 200 experience and rate 10, 20 and 30. Uniform 12 (badge 5, batters,
// rating 70) and 11, the team's own (rating 50).
class TeamRatingTest : public TeamClubFixture {
protected:
    void SetUp() override {
        TeamClubFixture::SetUp();
        LoadTeamTables({{"TeamBuff", BuffText({{.id = 501, .condition = 3, .first = "1,0,2,2", .second = "5,7,1,4", .tRating = 7, .pRating = 5},
                                               {.id = 502, .groupType = 3, .year = 2019, .first = "1,0,2,3", .second = "51,0,3,1", .tRating = 13, .pRating = 11},
                                               {.id = 505, .condition = 9, .first = "1,0,3,1", .pRating = 100}})},
                        {"TeamUpgrade", "11,10,220001,5,1,1,Icon,1,20,0,2000,1800,0,3\n12,10,220001,5,1,1,Icon,1,20,0,2000,1800,11,4\n"},
                        {"TeamLevel", "1,100,10,0,0,0,0,0,0,0,0,0,0\n2,150,20,0,0,0,0,0,0,0,0,0,0\n3,200,30,0,0,0,0,0,0,0,0,0,0\n"},
                        {"UniformList", "11,1,2,1001,1002,U11,7,0,3000,30,1,50,-1,1,300,0,-1,0,0,0,50,0,E\n"
                                        "12,1,2,1001,1002,U12,7,0,3000,30,1,50,-1,1,300,5,1,4,0,2,70,0,E\n"},
                        {"TeamBadge", "5,Badge_05,1031005,1032005,1,100\n"}});
        // The base fixture left this manager destroyed, so it is initialised again once the
        // TeamUpgrade rows are loaded.
        TeamUpgradeManager::Inst().Initialize();
        UserTeamManager::Inst().SetTeamListTID(1);
    }

    // Seats batters 2004 and 2007 in slots 0 and 1 and the pitchers in 14 to 16. 501 has its three
    // pitchers, while 505 would need nine cards. The uniform pays only together with its badge, so
    // both are set.
    std::shared_ptr<Roster> RatedRoster() {
        auto roster = LineupRoster(0, {2004, 2007, 2001, 2002, 2003});
        roster->SetTeamBuff(0, 501, true);
        roster->SetTeamBuff(1, 505, true);
        roster->SetTeamUniform(12);
        UserTeamManager::Inst().SetBadgeID(5);
        return roster;
    }
};

class TeamRatingEmpty : public TeamClubFixture {};

TEST_F(TeamRatingEmpty, ClubWithoutAnythingRatesZero) {
    // Empties the collection that the fixture filled; otherwise the eight cards alone would rate
    // 836.
    CardManager::Inst().Initialize(100);
    EXPECT_EQ(TeamRating::GetRatingByTeamManage(), 0);
}

// The steps build on each other and must stay in this order. The total runs from 846 through 846,
// 853, 860, 880, 950, 880 and 930 to 930. An expected value is corrected by the difference only,
// so one wrong step makes the later ones fail as well.
TEST_F(TeamRatingTest, EachOfTheFiveTeamTermsCountsOnce) {
    UserInfo::SetExp(99);  // level 1 rates 10 even before anything else
    const int base = 836 + 10;
    EXPECT_EQ(TeamRating::GetRatingByTeamManage(), base);
    struct Step {
        const char* name;
        // A std::function, since one step captures the fixture to reach RatedRoster and a plain
        // function pointer could not hold it.
        std::function<void()> change;
        int added;
    };
    const Step steps[] = {
        {"an unfinished buff adds nothing", [] { TeamBuffManager::Inst().AddBuff(502, BuffState::Progress, 60); }, 0},
        {"complete buffs, equipped or not", [] { TeamBuffManager::Inst().AddBuff(501, BuffState::Complete, 0); }, 7},
        {"complete upgrades", [] { TeamUpgradeManager::Inst().SetNodeData(12, 1, 0); }, 3 + 4},
        {"the account level's row", [] { UserInfo::SetExp(250); }, 30 - 10},
        {"an expiring uniform", [] { TeamUniformManager::Inst().AddUniform(12, 60); }, 70},
        {"the expiry", [] { AdvanceSeconds(60); }, -70},
        {"an unlimited uniform", [] { TeamUniformManager::Inst().SetDefaultUniform(11); }, 50},
        {"a card rates itself only", [this] { RatedRoster(); }, 0},
    };
    int expected = base;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        expected += step.added;
        EXPECT_EQ(TeamRating::GetRatingByTeamManage(), expected);
    }
}

TEST_F(TeamRatingTest, RosterRatingAddsActiveBuffAndUniformExtras) {
    // This roster number is also what the calls by number below look up; roster 2 was never built
    // and rates 0.
    auto roster = RatedRoster();
    // Pitchers 101+102+103 with 501's PRating each; 505 is equipped but not active.
    EXPECT_EQ(TeamRating::GetRatingByRosterPitchers(0), 306 + 3 * 5);
    // Batters 104+107 with 501's PRating and uniform 12's set rating each.
    EXPECT_EQ(TeamRating::GetRatingByRosterBatters(0), 211 + 2 * 5 + 2 * 70);
    EXPECT_EQ(TeamRating::GetRatingByRoster(0), 321 + 361);
    EXPECT_EQ(TeamRating::GetRatingByRoster(roster.get()), 682);
    EXPECT_EQ(TeamRating::GetRatingByRoster(2), 0);

    // The first argument is the badge. With 5 the batter gets 501's 5 and the uniform's 70; with 6
    // the uniform drops out and the buff stays. The pitcher never gets the 70, because uniform 12
    // is for batters.
    EXPECT_EQ(TeamRating::GetAddRating(5, roster.get(), Card(2004).get()), 5 + 70);
    EXPECT_EQ(TeamRating::GetAddRating(6, roster.get(), Card(2004).get()), 5);
    EXPECT_EQ(TeamRating::GetAddRating(5, roster.get(), Card(2001).get()), 5);
    EXPECT_EQ(TeamRating::GetAddRating(5, nullptr, Card(2001).get()), 0);
}

TEST_F(TeamRatingTest, BuffAddRatingCountsOncePerCard) {
    // 502 reaches a batter through both of its effects and a pitcher through one.
    EXPECT_EQ(TeamRating::GetRatingByTeamBuff(502, Card(2004).get()), 11);
    EXPECT_EQ(TeamRating::GetRatingByTeamBuff(502, Card(2001).get()), 11);
    EXPECT_EQ(TeamRating::GetRatingByTeamBuff(501, Card(2005).get()), 0);  // its pitcher effect is club 7's
    EXPECT_EQ(TeamRating::GetRatingByTeamBuff(999, Card(2004).get()), 0);
    const std::vector<std::shared_ptr<PlayerBase>> cards = {Card(2004), Card(2005), Card(2001)};
    // The batter and the club 7 pitcher bring 5 each and the club 8 pitcher nothing, so the sum is
    // 10.
    EXPECT_EQ(TeamRating::GetRatingByTeamBuff(501, &cards), 10);
    // The cast picks the list overload: a bare nullptr would fit the single-card pointer just as
    // well and not compile.
    EXPECT_EQ(TeamRating::GetRatingByTeamBuff(501, static_cast<const std::vector<std::shared_ptr<PlayerBase>>*>(nullptr)), 0);
    EXPECT_EQ(TeamRating::GetAddRating(5, 12, 501, Card(2004).get()), 5);  // the account wears no badge
    UserInfo::SetTeamBadge(5);
    // Passing badge 5 is not enough for this overload; the account has to wear it too. Only then
    // does 5 become 5 + 70.
    EXPECT_EQ(TeamRating::GetAddRating(5, 12, 501, Card(2004).get()), 75);
}

// The sum over players counts active buffs only, 5 for each of the five cards. The batters' sum
// skips that check, so it comes to 210 and is larger than the sum for the whole roster.
TEST_F(TeamRatingTest, RosterBuffSums) {
    RatedRoster();
    EXPECT_EQ(TeamRating::GetRatingByTeamBuffRosterPlayers(0), 5 * 5);
    EXPECT_EQ(TeamRating::GetRatingByTeamBuffRosterPitchers(0), 3 * 5);
    // Without the activity check, 505 counts for each batter too.
    EXPECT_EQ(TeamRating::GetRatingByTeamBuffRosterBatters(0), 2 * (5 + 100));
    EXPECT_EQ(TeamRating::GetRatingByTeamBuffRosterBatters(2), 0);
}

// The roster is a local object that UserTeamManager does not know, and its cards are clones.
// Looking up the lineup by roster number would find nothing and log an error, so the empty log
// shows that the roster passed in was used. The rating is 5 and not 105, because 505 stays
// inactive.
TEST_F(TeamRatingTest, AComputerRosterJudgesItsBuffsOnItsOwnLineup) {
    // A computer roster holds cards built for its match, none of them in the collection.
    Roster computer(9101);
    int batter = 0;
    int pitcher = 14;
    for (int tid : {2004, 2007, 2001, 2002, 2003}) {
        const auto card = Card(tid)->Clone();
        computer.ApplyLineup(card->isPitcher() ? pitcher++ : batter++, card->mainPosition(), card, true);
    }
    computer.SetTeamBuff(0, 501, true);
    computer.SetTeamBuff(1, 505, true);
    Engine::LogCapture logs;
    // 501 holds with its three pitchers, 505 wants nine cards.
    EXPECT_EQ(TeamRating::GetRatingByTeamBuffRoster(&computer, computer.GetLineupPlayerByIndex(14).get()), 5);
    EXPECT_TRUE(logs.Messages(Engine::LogType::Error).empty());
}

// The set rating needs a matching badge and a card the uniform reaches: 70 for a batter, 0 for a
// pitcher, 140 for the two batters in the list.
TEST_F(TeamRatingTest, UniformBadgeAddRating) {
    UserTeamManager::Inst().BuildRoster(0);
    UserTeamManager::Inst().SetBadgeID(5);
    const UniformListData* row = UniformListTBL::GetData(12);
    EXPECT_EQ(TeamRating::GetRatingByUniformBadge(5, row, Card(2004).get()), 70);
    EXPECT_EQ(TeamRating::GetRatingByUniformBadge(5, row, Card(2001).get()), 0);
    // The row of uniform 11 has a 0 where uniform 12 names badge 5. The 0 must be read as no
    // badge, not as a match.
    EXPECT_EQ(TeamRating::GetRatingByUniformBadge(0, 11, Card(2004).get()), 0);  // no badge set
    const std::vector<std::shared_ptr<PlayerBase>> cards = {Card(2004), Card(2007), Card(2001)};
    EXPECT_EQ(TeamRating::GetRatingByUniformBadge(5, 12, &cards), 140);
}

// The experience needed adds up over the levels: level 2 starts at 100 and level 3 at 100 + 150 =
// 250. The table ends there, so 450 and more stay at level 3. The rating is ten times the level
// only because the rows were written that way.
TEST_F(TeamRatingTest, TeamLevelFromExperience) {
    const std::pair<int, int> cases[] = {{0, 1}, {99, 1}, {100, 2}, {249, 2}, {250, 3}, {449, 3}, {450, 3}, {100000, 3}};
    for (const auto& [exp, level] : cases) {
        SCOPED_TRACE(exp);
        UserInfo::SetExp(exp);
        EXPECT_EQ(UserInfo::accountLevel(), level);
        EXPECT_EQ(UserInfo::GetRating(), level * 10);
    }
}

}  // namespace TeamRatingTestLocal
