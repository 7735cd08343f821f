/*
 * Checks which cards may take, change or swap places in a roster, how the two picks of a change
 * are held, and which labels the lineup screen shows. The fixture fills the card and team
 * singletons with eight cards and a roster of four, and most tests pass those cards to the static
 * rules or to a RosterSetInfo. Cards are shared objects, so a fitness or statistic changed through
 * the fixture's map is what the rules see next. Because the singletons and the selected card
 * outlive a test, TearDown empties them.
 */
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/roster/Roster.h"
#include "club/roster/RosterRuleUtility.h"
#include "club/roster/RosterSetInfo.h"
#include "club/roster/TeamManageAppUtility.h"
#include "club/roster/UserTeamManager.h"
#include "core/app/Utility.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "tables/define/PlayerDefineMainPositionTBL.h"
#include "tests/club/card/CardListFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RosterRuleTestLocal {

namespace {

using CardPtr = std::shared_ptr<PlayerBase>;
using Rules = Manage::RosterRuleUtility;

}  // namespace

// Roster 1 holds 3001 (real player 700, SS), 3004 (CF, can play SS), 3005 (bench) and the
// pitcher 3101 (player 800). Outside: 3002 (another card of 700), 3003 (player 701), the
// pitchers 3102 (another card of 800) and 3103 (player 801).
class RosterRuleTest : public CardListFixture {
protected:
    void SetUp() override {
        CardListFixture::SetUp();
        // The card data has to be loaded before Make builds cards from these tids.
        LoadCards({{.tid = 3001, .playerNO = 700, .mainPos = 6},
                   {.tid = 3002, .playerNO = 700, .mainPos = 6},
                   {.tid = 3003, .playerNO = 701, .mainPos = 2},
                   {.tid = 3004, .playerNO = 702, .mainPos = 8, .fitness = {6, 30}},
                   {.tid = 3005, .playerNO = 703, .mainPos = 7},
                   {.tid = 3101, .playerNO = 800, .mainPos = 10},
                   {.tid = 3102, .playerNO = 800, .mainPos = 11},
                   {.tid = 3103, .playerNO = 801, .mainPos = 12, .fitness = {10, 20}}});
        CardManager::Inst().Initialize(100);
        for (int tid : {3001, 3002, 3003, 3004, 3005, 3101, 3102, 3103}) {
            cards[tid] = Make(tid);
            CardManager::Inst().lstCards.AddCard(cards[tid]);
        }
        UserTeamManager::Inst().Destroy();
        roster = UserTeamManager::Inst().BuildRoster(1);  // the uniform rules find it by number
        // The first argument is the lineup index, which is separate from the position: 3001 sits
        // at index 4 but plays position 6. RefreshLineup runs once, after the last card is placed.
        roster->ApplyLineup(4, PlayerPosition::SS, cards[3001], true);
        roster->ApplyLineup(6, PlayerPosition::CF, cards[3004], true);
        roster->ApplyLineup(9, PlayerPosition::BENCH, cards[3005], true);
        roster->ApplyLineup(14, PlayerPosition::SP, cards[3101], true);
        roster->RefreshLineup();
    }
    void TearDown() override {
        CardManager::Inst().Destroy();
        UserTeamManager::Inst().Destroy();
        // The selected card is static and shares ownership, so without this call a card would stay
        // alive and selected in the next test.
        TeamManage::App::Utility::ClearSelPlayer();
        CardListFixture::TearDown();
    }

    // Indexing with an unknown tid would insert a null card instead of failing, so tests should
    // use only the tids made in SetUp.
    std::map<int, CardPtr> cards;
    std::shared_ptr<Roster> roster;
};

TEST_F(RosterRuleTest, PositionRulesForBattersPitchersAndFitness) {
    CardPtr batter = cards[3001];    // SS, fitness 0 at CF
    CardPtr pitcher = cards[3103];   // CP, fitness 20 at SP
    struct Case {
        int position;
        const PlayerBase* card;
        bool expected;
    };
    // Position 0 (DH) and 13 (bench) take a batter whatever his main position, but no pitcher.
    // Elsewhere the card needs its main position or fitness there: 3103 passes at 12 as its main
    // place and at 10 through fitness 20, but fails at 11. A position of -1 or a null card gives
    // false.
    const Case cases[] = {
        {0, pitcher.get(), false},  {0, batter.get(), true},   {13, batter.get(), true},  {13, pitcher.get(), false},
        {6, batter.get(), true},    {8, batter.get(), false},  {10, pitcher.get(), true}, {11, pitcher.get(), false},
        {12, pitcher.get(), true},  {14, batter.get(), false}, {-1, batter.get(), false}, {6, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(Rules::IsEnablePosition(c.position, c.card), c.expected);
    }
}

TEST_F(RosterRuleTest, ChangeNeedsTheOtherToPlayTheSelectedPlaceAndSwapNeedsBothWays) {
    // 3004 (CF) can play SS; 3001 (SS) cannot play CF.
    EXPECT_TRUE(Rules::IsEnableChangePosition(cards[3001].get(), cards[3004].get()));
    // The argument order matters. With 3004 selected, 3001 would have to play CF, where its
    // fitness is 0.
    EXPECT_FALSE(Rules::IsEnableChangePosition(cards[3004].get(), cards[3001].get()));
    EXPECT_FALSE(Rules::IsEnableSwapPosition(cards[3001].get(), cards[3004].get()));
    // Fitness 10 at CF supplies the missing direction, so the pair can now swap and the search
    // through the roster finds a partner too.
    cards[3001]->positionStat[8] = 10;
    EXPECT_TRUE(Rules::IsEnableSwapPosition(cards[3001].get(), cards[3004].get()));
    EXPECT_TRUE(Rules::IsEnableSwapPositionByRoster(cards[3001].get(), roster.get()));
    EXPECT_FALSE(Rules::IsEnableChangePosition(nullptr, cards[3004].get()));
}

TEST_F(RosterRuleTest, CompareSkipsTheSelectedCardItself) {
    // The predicate accepts everything, so a false result can only come from leaving out the
    // selected card.
    const std::vector<CardPtr> onlySelf = {cards[3004]};
    EXPECT_FALSE(Rules::IsEnableComparePosition(cards[3004].get(), onlySelf, [](auto, auto) { return true; }));
    const std::vector<CardPtr> withOther = {cards[3004], cards[3001]};
    EXPECT_TRUE(Rules::IsEnableComparePosition(cards[3004].get(), withOther, [](auto, auto) { return true; }));
}

// Candidates are matched by real player, not by card. 3002 is outside roster 1 but shares player
// 700 with 3001, so it appears only when 3001 is the card being replaced. The same holds for 3102
// and 3101 through player 800.
TEST_F(RosterRuleTest, CandidatesHoldOneCardPerRealPlayerExceptForTheSelectedCardsOwn) {
    // Without a selected card, another card of a roster player never comes in.
    EXPECT_EQ(Tids(Rules::GetNonRosterChangeBatters(1)), (std::vector<int>{3003}));
    EXPECT_EQ(Tids(Rules::GetNonRosterChangePitchers(1)), (std::vector<int>{3103}));
    // The selected card may be replaced by another card of its own real player.
    EXPECT_EQ(Tids(Rules::GetNonRosterChangeBatters(cards[3001].get(), roster.get())), (std::vector<int>{3002, 3003}));
    EXPECT_EQ(Tids(Rules::GetNonRosterChangePitchers(cards[3101].get(), roster.get())), (std::vector<int>{3102, 3103}));
    // Any other selected card keeps the rule.
    EXPECT_EQ(Tids(Rules::GetNonRosterChangeBatters(cards[3004].get(), roster.get())), (std::vector<int>{3003}));
    // A roster with no card of a half removes nothing.
    EXPECT_EQ(Tids(Rules::GetNonRosterChangeBatters(2)), (std::vector<int>{3001, 3002, 3003, 3004, 3005}));
}

TEST_F(RosterRuleTest, ChangeFromOutsideChecksTheCandidatesOfTheHalf) {
    // For 3004 (CF) the only candidate is 3003 (C, no CF fitness); for 3001 (SS) its own
    // player's other card 3002 can take the place.
    EXPECT_FALSE(Rules::IsEnableChangePositionByNonRoster(cards[3004].get(), roster.get()));
    EXPECT_TRUE(Rules::IsEnableChangePositionByNonRoster(cards[3001].get(), roster.get()));
    // Fitness 40 at CF makes the sole candidate fit, which turns the first result of this test
    // from false to true.
    cards[3003]->positionStat[8] = 40;
    EXPECT_TRUE(Rules::IsEnableChangePositionByNonRoster(cards[3004].get(), roster.get()));
    EXPECT_TRUE(Rules::IsEnableChangePositionByNonRoster(20, roster.get()));
    EXPECT_TRUE(Rules::IsEnableChangePositionByNonRoster(true, roster.get()));
}

TEST_F(RosterRuleTest, EmptyListsAreLoggedWithTheRosterNumber) {
    Roster other(2);
    // 3002 and 3003 are the only batters outside the roster, while pitchers 3102 and 3103 remain.
    // The empty list therefore belongs to the batter half, which the flag false selects below. In
    // GetRosterAverageStat the flag runs the other way: true means batters.
    for (int tid : {3002, 3003}) CardManager::Inst().RemoveCard(tid);  // no outside batter left for roster 1
    // Capturing starts after the removals, so the expected messages are exactly those of the three
    // calls below, in call order.
    Engine::LogCapture log;
    EXPECT_FALSE(Rules::IsEnableSwapPositionByRoster(cards[3001].get(), &other));
    EXPECT_FALSE(Rules::IsEnableChangePositionByNonRoster(false, roster.get()));
    EXPECT_FALSE(Rules::IsEnableChangePositionByNonRoster(cards[3004].get(), roster.get()));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[Error] lineup(2) list error!", "[Error] lineup(1) list error!",
                                        "[Error] lineup(1) list error!"}));
}

// A swap needs both picks, and either two pitchers or two batters of whom at least one is on the
// bench. 3102 is in no lineup and still counts, so being a pitcher is enough for that case.
TEST_F(RosterRuleTest, SwapPlayerForTwoPitchersOrABenchBatter) {
    struct Case {
        const char* name;
        int src;
        int dest;
        bool expected;
    };
    const Case cases[] = {
        {"two pitchers", 3101, 3102, true},      {"bench source", 3005, 3001, true},
        {"bench destination", 3004, 3005, true}, {"two starters", 3001, 3004, false},
        {"pitcher and starter", 3101, 3001, false}, {"no destination", 3005, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each row keeps the picks of one case out of the next.
        RosterSetInfo info;
        info.SetSrcInfo(cards[c.src], RosterSetInfo::SelectCardType::Lineup);
        // A destination of 0 means no second pick. Skipping the call leaves it unset and also
        // avoids inserting a null card into the map.
        if (c.dest) info.SetDestInfo(cards[c.dest], RosterSetInfo::SelectCardType::Lineup);
        EXPECT_EQ(info.isSwapPlayer(), c.expected);
    }
}

TEST_F(RosterRuleTest, PickValuesNameTheRealPlayerAndDefaultWithoutACard) {
    RosterSetInfo info;
    // Without a card the ids and the source lineup index read 0, while positions read -1. An index
    // of 0 alone therefore does not prove that a card was picked; srcInfo.isValid() tells the two
    // apart.
    EXPECT_EQ(std::vector<int>({info.rosterNo(), info.srcPlayerUID(), info.srcPlayerTID(), info.srcLineupIndex(),
                                info.srcPosition(), info.destPlayerUID(), info.destposition()}),
              std::vector<int>({0, 0, 0, 0, -1, 0, -1}));
    EXPECT_FALSE(info.srcInfo.isValid());
    info.SetSrcInfo(cards[3001], RosterSetInfo::SelectCardType::Lineup);
    info.SetDestInfo(cards[3002], RosterSetInfo::SelectCardType::Inven);
    // Two cards of one real player are the same pick.
    EXPECT_EQ(info.srcPlayerUID(), info.destPlayerUID());
    // 3002 is picked from the inventory and has no place in the lineup, so its index and position
    // are both -1 although its main position is 6.
    EXPECT_EQ(std::vector<int>({info.srcPlayerTID(), info.srcLineupIndex(), info.srcPosition(), info.destPlayerTID(),
                                info.destLineupIndex(), info.destposition()}),
              std::vector<int>({3001, 4, 6, 3002, -1, -1}));
}

TEST_F(RosterRuleTest, SetRosterPutsTheRostersBuffsAndUniformOnAgainAndClearsThePicks) {
    // Stale team-buff and uniform statistics on a lineup card; the roster wears neither.
    const CardPtr card = cards[3001];
    const int power = card->GetStat(PlayerStat::B_Power);
    // The two categories add up, 5 + 3 = 8 above the base value. Setting the roster has to take
    // both off again, since it has neither a team buff nor a uniform to put back.
    card->AddPlayerAddStat(PlayerBase::StatusCategory::TeamBuff, PlayerStat::B_Power, 5);
    card->AddPlayerAddStat(PlayerBase::StatusCategory::UniformBadgeSet, PlayerStat::B_Power, 3);
    ASSERT_EQ(card->GetStat(PlayerStat::B_Power), power + 8);
    RosterSetInfo info;
    info.SetChangeType(RosterSetInfo::ChangeType::Position);
    info.SetSrcInfo(card, RosterSetInfo::SelectCardType::Lineup);
    // Setting a roster also drops the change type and the picks, so a caller has to choose the
    // roster first and the cards afterwards.
    info.SetRoster(roster);
    EXPECT_EQ(card->GetStat(PlayerStat::B_Power), power);
    EXPECT_EQ(info.changeType, RosterSetInfo::ChangeType::None);
    EXPECT_EQ(info.srcPlayer(), nullptr);
    EXPECT_EQ(info.rosterNo(), 1);
    // A null roster is accepted and leaves no source card picked.
    info.SetRoster(nullptr);
    EXPECT_EQ(info.srcPlayer(), nullptr);
}

TEST_F(RosterRuleTest, AverageStatOfAHalfDropsTheFraction) {
    const int powers[] = {50, 51, 52};
    std::vector<CardPtr> three = {cards[3001], cards[3004], cards[3005]};
    for (std::size_t i = 0; i < three.size(); ++i) {
        // Adds the difference to the present value, so the totals become exactly 50, 51 and 52
        // whatever the loaded cards start with.
        three[i]->AddPlayerAddStat(PlayerBase::StatusCategory::Tendency, PlayerStat::B_Power,
                                   powers[i] - three[i]->GetStat(PlayerStat::B_Power));
    }
    EXPECT_EQ(Rules::GetRosterAverageStat(three, PlayerStat::B_Power), 51);
    EXPECT_EQ(Rules::GetRosterAverageStat(std::vector<CardPtr>{}, PlayerStat::B_Power), 0);
    // The bench card counts as well: 153 / 3 is 51, whereas the two starters alone would give 101
    // / 2, cut to 50.
    EXPECT_EQ(Rules::GetRosterAverageStat(roster.get(), PlayerStat::B_Power, true), 51);
    cards[3005]->AddPlayerAddStat(PlayerBase::StatusCategory::Tendency, PlayerStat::B_Power, 1);  // 53: 154 / 3
    EXPECT_EQ(Rules::GetRosterAverageStat(roster.get(), PlayerStat::B_Power, true), 51);
    // The pitcher half holds only 3101, so its average equals that card's own value.
    EXPECT_EQ(Rules::GetRosterAverageStat(roster.get(), PlayerStat::P_Control, false),
              cards[3101]->GetStat(PlayerStat::P_Control));
}

// The labels depend on no card or roster, so this runs without the fixture. Pitcher indexes 0 to 4
// share the starter label, 5 to 10 have one each, and 11 and -1 on either side of the range give
// "--".
TEST(TeamManageAppUtility, LineupLabels) {
    using TeamManage::App::Utility;
    const std::vector<std::string> pitchers = {"선발", "선발", "선발", "선발", "선발", "필승조", "승리조",
                                               "추격조", "패전조", "셋업", "마무리", "--", "--"};
    std::vector<std::string> got;
    for (int i = 0; i <= 11; ++i) got.push_back(Utility::GetLineupItemPitcherName(i));
    got.push_back(Utility::GetLineupItemPitcherName(-1));
    EXPECT_EQ(got, pitchers);

    const std::vector<std::string> batters = {"DH", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    got.clear();
    for (PlayerPosition p : {PlayerPosition::DH, PlayerPosition::C, PlayerPosition::FB, PlayerPosition::SB,
                             PlayerPosition::TB, PlayerPosition::SS, PlayerPosition::LF, PlayerPosition::CF,
                             PlayerPosition::RF})
        got.push_back(Utility::GetLineupItemBatterName(p));
    EXPECT_EQ(got, batters);
    // Places that are not a batter's field position or DH fall back to one common string.
    for (PlayerPosition p : {PlayerPosition::BENCH, PlayerPosition::SP, PlayerPosition::P}) {
        EXPECT_EQ(Utility::GetLineupItemBatterName(p), Manage::Utility::GetString(900061));
    }
}

TEST_F(RosterRuleTest, SelectedCardIsCarriedUntilCleared) {
    using TeamManage::App::Utility;
    EXPECT_EQ(Utility::selectUID(), 0);
    // Assigning the static member is all it takes to select a card; IsChangeOtherScene and
    // selectUID read their answers from it.
    Utility::selPlayer = cards[3004];
    EXPECT_TRUE(Utility::IsChangeOtherScene());
    EXPECT_EQ(Utility::selectUID(), 3004);
    Utility::ClearSelPlayer();
    EXPECT_FALSE(Utility::isSelPlayer());
}

TEST_F(RosterRuleTest, BatterPositionLabelTakesTheLocalNameOnlyForMax) {
    using TeamManage::App::Utility;
    // With no table loaded the lookup finds no row and returns an empty optional, not a default
    // text.
    EXPECT_EQ(Utility::GetLineupItemBatterPositionName(PlayerPosition::SS), std::nullopt);
    // Each row is a position id followed by two string ids. SS matches row 6 and takes the second
    // string, 1900026; Max takes the first string of row 14, 1900014. CF has no row, so its result
    // stays empty even with the table loaded.
    AssetLoader::resc().AddResc("TBL/PlayerDefineMainPosition",
                                std::make_shared<Engine::TextAsset>("PlayerDefineMainPosition",
                                                                    "6,1900006,1900026\n14,1900014,1900034\n"));
    ASSERT_TRUE(PlayerDefineMainPositionTBL::Inst().Initialize());
    EXPECT_EQ(Utility::GetLineupItemBatterPositionName(PlayerPosition::SS), Manage::Utility::GetString(1900026));
    EXPECT_EQ(Utility::GetLineupItemBatterPositionName(PlayerPosition::Max), Manage::Utility::GetString(1900014));
    EXPECT_EQ(Utility::GetLineupItemBatterPositionName(PlayerPosition::CF), std::nullopt);
    // The table is a singleton, so its rows would otherwise still be there for later tests that
    // expect no label.
    PlayerDefineMainPositionTBL::Inst().Destroy();
}

}  // namespace RosterRuleTestLocal
