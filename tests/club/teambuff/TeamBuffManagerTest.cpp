/*
 * Checks the record of team buffs a user has developed, the per-club buff tree built from it, and
 * the state of the club decks. Reports enter through AddBuff, which also fills in the lower levels
 * of a chain. The tree combines a club's table rows with those owned buffs and a list of open
 * kinds, and the deck list counts the same buffs per club. One TeamBuffManager is shared by all
 * these steps, so a test that runs several cases has to clear it between them.
 */
#include "club/account/UserInfo.h"
#include "club/teambuff/TeamBuffInfoList.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TermsMatch.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tests/club/teambuff/TeamClubFixture.h"

#include <gtest/gtest.h>

namespace TeamBuffManagerTestLocal {

using TeamBuff::BuffState;
using TeamBuff::DeckState;
using TeamBuff::TeamBuffInfoList;

namespace {

// Keeps the list's own order, so the tests also see the order in which AddBuff appends the levels.
std::vector<int> Ids(const TeamBuffManager::BuffList& buffs) {
    std::vector<int> ids;
    for (const auto& buff : buffs) ids.push_back(buff->buffTID());
    return ids;
}

std::vector<BuffState> States(const TeamBuffManager::BuffList& buffs) {
    std::vector<BuffState> states;
    for (const auto& buff : buffs) states.push_back(buff->state());
    return states;
}

std::vector<BuffState> States(const TeamBuffInfoList& list) {
    std::vector<BuffState> states;
    for (const auto& info : list.lstInfo) states.push_back(info.state());
    return states;
}

}  // namespace

// Club 7, kind 2: pitcher chain 701-704, batter chain 711-712, year-2019 chain 721-722; club 8:
// pitcher chain 801-802; club 9: two rows naming each other as their previous level.
class TeamBuffManagerTest : public TeamClubFixture {
protected:
    void SetUp() override {
        TeamClubFixture::SetUp();
        // Six of the rows have distinct powers of two as ratings, so a sum shows which of them
        // were counted: 35 is 32 + 2 + 1.
        LoadTeamTables({{"TeamBuff", BuffText({
                                         {.id = 701, .tRating = 1}, {.id = 702, .prev = 701, .tRating = 2},
                                         {.id = 703, .prev = 702, .tRating = 4}, {.id = 704, .prev = 703, .tRating = 8},
                                         {.id = 711, .groupType = 2, .tRating = 16}, {.id = 712, .prev = 711, .groupType = 2},
                                         {.id = 721, .groupType = 3, .year = 2019}, {.id = 722, .prev = 721, .groupType = 3, .year = 2019},
                                         {.id = 801, .club = 8, .tRating = 32}, {.id = 802, .prev = 801, .club = 8},
                                         {.id = 901, .prev = 902, .club = 9}, {.id = 902, .prev = 901, .club = 9},
                                     })},
                        {"TeamDeck", "7,1,3,1014001,0,0\n8,2,2,1014002,0,5000\n9,3,0,1014003,1,100\n10,0,0,1014004,1,100\n"},
                        {"TeamLevel", "1,100,10,0,0,0,0,0,0,0,0,0,0\n2,100,20,0,0,0,0,0,0,0,0,0,0\n3,100,30,0,0,0,0,0,0,0,0,0,0\n"}});
    }

    static TeamBuffManager& Mgr() { return TeamBuffManager::Inst(); }

    // SetBase has to come before SetState, because the owned levels decide which next level is
    // Possible. The zeros in the terms leave kind, group and year open, so owned buffs from all of
    // the club's chains are matched.
    static TeamBuffInfoList ClubTree(int club, const std::vector<int>& openKinds) {
        TeamBuffInfoList list(TeamBuffTBL::GetDataListByTeamID(club));
        list.SetBase(Mgr().GetTeamBuffBaseList(TeamBuff::MakeTermsInfo(club, 0, 0, 0)));
        list.SetState(openKinds);
        return list;
    }

    static std::vector<DeckState> DeckStates() {
        std::vector<DeckState> states;
        for (const TeamDeckInfo& info : Mgr().lstDeckInfo) states.push_back(info.state);
        return states;
    }
};

// The walk follows the previous-level ids downwards: 703 is added as reported, then 702 and 701 as
// Complete. It does not go up, so 704 stays unowned.
TEST_F(TeamBuffManagerTest, ReportOfALevelCompletesTheLevelsBelowIt) {
    ASSERT_TRUE(Mgr().AddBuff(703, BuffState::Progress, 600));
    EXPECT_EQ(Ids(Mgr().lstBuffBase), (std::vector<int>{703, 702, 701}));
    EXPECT_EQ(States(Mgr().lstBuffBase), (std::vector<BuffState>{BuffState::Progress, BuffState::Complete, BuffState::Complete}));
    EXPECT_EQ(Mgr().GetTeamBuffBase(704), nullptr);
    EXPECT_DOUBLE_EQ(Mgr().GetTeamBuffBase(703)->reaminSeconds(), 600.0);

    // With kind 2 open, the first levels of the two untouched chains, 711 and 721, become
    // Possible. 704 stays None because 703 is still in progress.
    const TeamBuffInfoList tree = ClubTree(7, {2});
    EXPECT_EQ(States(tree), (std::vector<BuffState>{BuffState::Complete, BuffState::Complete, BuffState::Progress, BuffState::None,
                                                    BuffState::Possible, BuffState::None, BuffState::Possible, BuffState::None}));
    EXPECT_FALSE(tree.lstInfo[2].isExpire());
    // The tree is not rebuilt after the clock moves, so expiry has to be worked out when asked:
    // 600 - 600 leaves 0 seconds.
    AdvanceSeconds(600);
    EXPECT_TRUE(tree.lstInfo[2].isExpire());
    EXPECT_DOUBLE_EQ(Mgr().GetTeamBuffBase(703)->reaminSeconds(), 0.0);
}

TEST_F(TeamBuffManagerTest, ReportStatesAndTimers) {
    Mgr().AddBuff(711, BuffState::Progress, 0);  // ended already: offered to be taken at once
    EXPECT_TRUE(Mgr().GetTeamBuffBase(711)->timer().isExpire());
    EXPECT_TRUE(ClubTree(7, {}).GetInfo(711)->isExpire());

    Mgr().AddBuff(801, BuffState::Progress, 100);
    Mgr().AddBuff(801, BuffState::Complete, 0);  // taking the result keeps the timer
    EXPECT_TRUE(Mgr().GetTeamBuffBase(801)->isComplete());
    EXPECT_DOUBLE_EQ(Mgr().GetTeamBuffBase(801)->reaminSeconds(), 100.0);

    // Unlike SetComplete, SetProgress creates the entry when the id is not yet held. It is given
    // no duration, and the timer starts at 3600 seconds.
    Mgr().SetProgress(802);
    EXPECT_EQ(Mgr().GetTeamBuffBase(802)->state(), BuffState::Progress);
    EXPECT_DOUBLE_EQ(Mgr().GetTeamBuffBase(802)->reaminSeconds(), 3600.0);
    Mgr().SetComplete(802);
    Mgr().SetComplete(704);  // not owned: nothing
    EXPECT_EQ(Mgr().GetTeamBuffBase(802)->state(), BuffState::Complete);
    EXPECT_EQ(Mgr().GetTeamBuffBase(704), nullptr);
}

TEST_F(TeamBuffManagerTest, UnknownIdsAndCyclicChains) {
    EXPECT_EQ(Mgr().AddBuff(999, BuffState::Complete, 0), nullptr);
    Mgr().SetProgress(999);
    EXPECT_TRUE(Mgr().lstBuffBase.empty());

    // 901 and 902 name each other, so the downward walk has to stop at a level already held.
    // Otherwise it would not end, or it would overwrite the reported Progress of 901 with
    // Complete.
    ASSERT_TRUE(Mgr().AddBuff(901, BuffState::Progress, 60));
    EXPECT_EQ(Ids(Mgr().lstBuffBase), (std::vector<int>{901, 902}));
    EXPECT_EQ(States(Mgr().lstBuffBase), (std::vector<BuffState>{BuffState::Progress, BuffState::Complete}));
}

TEST_F(TeamBuffManagerTest, ClubTreeShapes) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, BuffState>> reports;
        std::vector<int> openKinds;
        std::vector<BuffState> states;
    };
    const BuffState C = BuffState::Complete, P = BuffState::Progress, O = BuffState::Possible, N = BuffState::None;
    // All rows are of kind 2, so opening kinds 1 and 3 offers nothing. An open kind is needed to
    // offer a chain's first level, but a complete level offers its successor even when the kind is
    // closed. In the last case 712 in progress implies 711 complete, and 721 complete makes 722
    // Possible.
    const std::vector<Case> cases = {
        {"closed kinds, nothing owned", {}, {}, {N, N, N, N, N, N, N, N}},
        {"open kind, nothing owned", {}, {2}, {O, N, N, N, O, N, O, N}},
        {"another kind open", {}, {1, 3}, {N, N, N, N, N, N, N, N}},
        {"complete level offers the next", {{701, C}}, {}, {C, O, N, N, N, N, N, N}},
        {"whole chain complete", {{704, C}}, {2}, {C, C, C, C, O, N, O, N}},
        {"reported levels of a closed kind", {{712, P}, {721, C}}, {}, {N, N, N, N, C, P, C, O}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one manager, and buffs left from the case before would change the next
        // tree.
        Mgr().Clear();
        for (const auto& [id, state] : c.reports) Mgr().AddBuff(id, state, 60);
        EXPECT_EQ(States(ClubTree(7, c.openKinds)), c.states);
    }
}

TEST_F(TeamBuffManagerTest, TreeOfAMissingClubIsEmpty) {
    EXPECT_EQ(TeamBuffInfoList(nullptr).count(), 0);
    const TeamBuffInfoList chain = ClubTree(7, {});
    TeamBuffInfoList search = chain;
    std::vector<int> ids;
    // The terms are club 7, kind 2, group type 3 and year 2019, which match the year chain and
    // leave out the other two.
    for (const auto* info : search.GetSearchList(TeamBuff::MakeTermsInfo(7, 2, 3, 2019))) ids.push_back(info->buffTID());
    EXPECT_EQ(ids, (std::vector<int>{721, 722}));
}

TEST_F(TeamBuffManagerTest, DeckStatesFollowTheirOpeningConditions) {
    Mgr().SetDeckInfoList();
    EXPECT_EQ(DeckStates(), (std::vector<DeckState>{DeckState::Lock, DeckState::Lock, DeckState::Lock, DeckState::Lock}));

    UserInfo::SetExp(250);  // level 3
    // Deck states are worked out again here from the user's level, the active decks and the buffs,
    // so the call is repeated after these change.
    Mgr().SetDeckState();
    EXPECT_EQ(DeckStates(), (std::vector<DeckState>{DeckState::Open, DeckState::Lock, DeckState::Lock, DeckState::Lock}));

    Mgr().AddDeck(7);
    Mgr().AddDeck(7);  // counted twice
    EXPECT_EQ(Mgr().GetActiveTeamDeckCount(), 2);
    // The report makes 701 complete and leaves 702 in progress with no time left. The club
    // therefore counts one of each and is both finished and in progress, since the ended
    // development has not been taken yet.
    Mgr().AddBuff(702, BuffState::Progress, 0);
    Mgr().SetDeckState();
    EXPECT_EQ(DeckStates(), (std::vector<DeckState>{DeckState::Possible, DeckState::Open, DeckState::Lock, DeckState::Lock}));
    const TeamDeckInfo* club7 = Mgr().GetTeamDeck(7);
    ASSERT_NE(club7, nullptr);
    EXPECT_EQ((std::vector<int>{club7->completeCount, club7->progressCount}), (std::vector<int>{1, 1}));
    EXPECT_TRUE(club7->isFinish);
    EXPECT_TRUE(club7->isProgress());
    EXPECT_EQ(Mgr().GetTeamDeck(42), nullptr);
}

TEST_F(TeamBuffManagerTest, RunningDevelopmentIsNotFinished) {
    Mgr().AddDeck(8);
    Mgr().AddBuff(802, BuffState::Progress, 30);
    // Here the list is built after the deck and the buff are added, and it comes out with states
    // and counts without a separate SetDeckState call. The 30 seconds still running keep isFinish
    // false.
    Mgr().SetDeckInfoList();
    const TeamDeckInfo* club8 = Mgr().GetTeamDeck(8);
    ASSERT_NE(club8, nullptr);
    EXPECT_EQ(club8->state, DeckState::Possible);
    EXPECT_FALSE(club8->isFinish);
    EXPECT_EQ((std::vector<int>{club8->completeCount, club8->progressCount}), (std::vector<int>{1, 1}));
}

TEST_F(TeamBuffManagerTest, ClearKeepsDeckRecordsAndReduction) {
    Mgr().SetDeckInfoList();
    Mgr().AddDeck(7);
    Mgr().AddBuff(701, BuffState::Complete, 0);
    // The reduction is set before Clear to show that it outlives the buffs and the active decks,
    // as the four deck records do.
    Mgr().AddTimeReducePer(10.0f);
    Mgr().Clear();
    EXPECT_TRUE(Mgr().lstBuffBase.empty());
    EXPECT_EQ(Mgr().GetActiveTeamDeckCount(), 0);
    EXPECT_EQ(Mgr().lstDeckInfo.size(), 4u);
    EXPECT_FLOAT_EQ(Mgr().timeReducePer, 10.0f);
}

TEST_F(TeamBuffManagerTest, RatingCountsCompleteBuffsOfEveryClub) {
    EXPECT_EQ(Mgr().GetRatingByTeam(), 0);
    Mgr().AddBuff(703, BuffState::Progress, 60);  // 701 and 702 complete
    Mgr().AddBuff(801, BuffState::Complete, 0);
    // A timer that has ended does not count by itself: 711 would add 16 and 703 would add 4, but
    // both are still in Progress.
    Mgr().AddBuff(711, BuffState::Progress, 0);
    EXPECT_EQ(Mgr().GetRatingByTeam(), 1 + 2 + 32);
}

// Kept apart from the larger fixture so that its test loads a table with a single row.
class TeamBuffReduction : public TeamClubFixture {};

TEST_F(TeamBuffReduction, TimesAndPricesShrinkByThePercentNeverBelowZero) {
    LoadTeamTables({{"TeamBuff", BuffText({{.id = 701, .completeCost = 10, .time = 3601}})}});
    const TeamBuff::TeamBuffInfo info(TeamBuffTBL::GetData(701));
    struct Case {
        float percent;
        int time;
        int price;
    };
    // A negative percent counts as no reduction, and more than 100 gives 0. At 25 percent, 3601 x
    // 0.75 = 2700.75 becomes 2701 and 7.5 becomes 8; at 50 percent, 1800.5 becomes 1801.
    const Case cases[] = {{0.0f, 3601, 10}, {-5.0f, 3601, 10}, {25.0f, 2701, 8}, {50.0f, 1801, 5}, {100.0f, 0, 0}, {150.0f, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // The info object is built once, before the loop, so its getters have to read the percent
        // at the time of the call.
        TeamBuffManager::Inst().timeReducePer = c.percent;
        EXPECT_EQ((std::vector<int>{info.GetUpgradeRemainTime(), info.GetCompleteCostValue()}), (std::vector<int>{c.time, c.price}));
    }
    // The reduction affects what the getters return; the stored total keeps the row's full time.
    EXPECT_EQ(info.progressInfo.totalRemainSeconds, 3601);
}

}  // namespace TeamBuffManagerTestLocal
