/*
 * Pins down how LineupOptimizer fills a roster of 26 slots and how it orders batters and pitchers.
 * Run loads card definitions, turns them into cards and passes them with a slot list to
 * AllOptimize; the outcome is a proposal, reduced to its filled entries, or nothing if the nine
 * starting places cannot be filled. Slots 0 to 8 are the starters, 9 to 13 the bench and 14 to 25
 * the pitching staff. The later tests call the lookup list, the filters and the order routines
 * directly.
 */
#include "club/card/PlayerBase.h"
#include "club/roster/LineupOptimizer.h"
#include "club/roster/LineupSlotUtility.h"
#include "tests/club/card/CardListFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace LineupOptimizerTestLocal {

namespace {

using CardPtr = std::shared_ptr<PlayerBase>;
using Slot = std::tuple<int, PlayerPosition, int>;  // index, position, card TID

// 26 slots with their default positions; the first openBatters batter slots and the first
// openPitchers pitcher slots open.
std::vector<Roster::PlayerLineupInfo> Slots(int openBatters = 14, int openPitchers = 12) {
    std::vector<Roster::PlayerLineupInfo> slots;
    for (int i = 0; i < 26; ++i) {
        Roster::PlayerLineupInfo slot(i);
        slot.position = Manage::LineupSlotUtility::GetPlayerPosition(i);
        // Both limits count from the start of their own half: Slots(9, 1) opens 0 to 8 and 14. The
        // others stay in the list as locked slots, so its size is 26 in any case.
        slot.isOpen = i < 14 ? i < openBatters : i - 14 < openPitchers;
        slots.push_back(slot);
    }
    return slots;
}

// The filled entries of a proposal.
std::vector<Slot> Filled(const std::vector<LineupOptimizerData>& proposal) {
    std::vector<Slot> filled;
    // Locked and unfilled slots have no card and are left out; a slot filled by mistake still
    // shows as an extra entry.
    for (const LineupOptimizerData& data : proposal) {
        if (data.playerBase) filled.emplace_back(data.index, data.position, data.playerTID());
    }
    return filled;
}

// Specialists of first base to right field (TIDs 4003..4009, 4006 the short stop) with modest ratings.
std::vector<CardDef> FieldNine(std::initializer_list<CardDef> more) {
    // Seven cards, for positions 3 to 9, rated 103 to 109. Catcher and designated hitter are left
    // to the caller, because several tests turn on who fills those two.
    std::vector<CardDef> defs;
    for (int pos = 3; pos <= 9; ++pos) defs.push_back({.tid = 4000 + pos, .mainPos = pos, .rating = 100 + pos});
    defs.insert(defs.end(), more);
    return defs;
}

// The counterpart of FieldNine: position 3 sits in slot 1 and position 9 in slot 7. Sorting by
// index puts the caller's extra slots where the proposal has them, so they can be given in any
// order.
std::vector<Slot> FieldSlots(std::initializer_list<Slot> more) {
    std::vector<Slot> slots;
    for (int pos = 3; pos <= 9; ++pos) slots.emplace_back(pos - 2, static_cast<PlayerPosition>(pos), 4000 + pos);
    slots.insert(slots.end(), more);
    std::sort(slots.begin(), slots.end());
    return slots;
}

}  // namespace

class LineupOptimizerTest : public CardListFixture {
protected:
    std::vector<CardPtr> Pool(std::initializer_list<int> tids) const { return Make(tids); }
    std::vector<CardPtr> All(const std::vector<CardDef>& defs) const {
        std::vector<CardPtr> cards;
        for (const CardDef& s : defs) cards.push_back(Make(s.tid));
        return cards;
    }
    // LoadCards has to run before All, which makes cards from the loaded rows. An empty optional
    // means the whole lineup was refused, which is not the same as a proposal with gaps in bench
    // or staff.
    std::optional<std::vector<Slot>> Run(const std::vector<CardDef>& defs,
                                         const std::vector<Roster::PlayerLineupInfo>& slots = Slots()) {
        LoadCards(defs);
        auto proposal = LineupOptimizer::AllOptimize(All(defs), slots);
        if (!proposal) return std::nullopt;
        EXPECT_EQ(proposal->size(), 26u);
        return Filled(*proposal);
    }
};

TEST_F(LineupOptimizerTest, FillsStartersBenchAndStaffByTheirRules) {
    const auto defs = FieldNine({
        {.tid = 4002, .mainPos = 2, .rating = 90},                      // the only catcher
        {.tid = 4010, .mainPos = 0, .rating = 50},                      // designated hitter
        {.tid = 4011, .mainPos = 6, .rating = 80},                      // bench, better than 4012
        {.tid = 4012, .mainPos = 7, .rating = 70},                      // bench
        {.tid = 4013, .mainPos = 9, .rating = 60},                      // no open bench slot left
        {.tid = 4101, .mainPos = 10, .rating = 300},                    // starters
        {.tid = 4102, .mainPos = 10, .rating = 400},
        {.tid = 4103, .mainPos = 11, .rating = 200},                    // reliever
        {.tid = 4104, .mainPos = 12, .rating = 250},                    // closer
        {.tid = 4105, .mainPos = 1, .rating = 50, .fitness = {11, 10}}, // a P who can relieve
        {.tid = 4106, .mainPos = 1, .rating = 40},                      // anyone
    });
    // Slots(11, 12) leaves bench slots 9 and 10, which go to the ratings 80 and 70 and not to 60.
    // Of the two P cards, 4105 can relieve and joins 4103 in the bullpen, while 4106 fills a spare
    // starter slot. Slots 17, 18 and 21 to 24 stay empty without failing the run.
    const auto result = Run(defs, Slots(11, 12));
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, FieldSlots({{0, PlayerPosition::C, 4002},
                                   {8, PlayerPosition::DH, 4010},
                                   {9, PlayerPosition::BENCH, 4011},
                                   {10, PlayerPosition::BENCH, 4012},
                                   {14, PlayerPosition::SP, 4102},
                                   {15, PlayerPosition::SP, 4101},
                                   {16, PlayerPosition::SP, 4106},
                                   {19, PlayerPosition::RP, 4103},
                                   {20, PlayerPosition::RP, 4105},
                                   {25, PlayerPosition::CP, 4104}}));
}

TEST_F(LineupOptimizerTest, SoleSpecialistBeatsABetterCardThatCanAlsoPlayThere) {
    // 4020 (rated far higher) can catch, but the only catcher by trade takes C.
    const auto result = Run(FieldNine({{.tid = 4002, .mainPos = 2, .rating = 10},
                                       {.tid = 4020, .mainPos = 0, .rating = 900, .fitness = {2, 90}},
                                       {.tid = 4010, .mainPos = 0}}),
                            Slots(9, 0));
    ASSERT_TRUE(result);
    // 4020 goes to DH, its main position, and 4010 is left over because Slots(9, 0) opens no
    // bench. By rating alone 4020 would catch and 4010 would bat.
    EXPECT_EQ(*result, FieldSlots({{0, PlayerPosition::C, 4002}, {8, PlayerPosition::DH, 4020}}));
}

TEST_F(LineupOptimizerTest, OneRealPlayerOncePerHalfAndOnceInEach) {
    // 4030 and 4031 are one real player; 4032 is that player's pitcher card.
    const auto result = Run(FieldNine({{.tid = 4002, .mainPos = 2},
                                       {.tid = 4030, .playerNO = 77, .mainPos = 0, .rating = 500},
                                       {.tid = 4031, .playerNO = 77, .mainPos = 0, .rating = 400},
                                       {.tid = 4033, .mainPos = 6, .rating = 10},
                                       {.tid = 4032, .playerNO = 77, .mainPos = 10}}),
                            Slots(11, 1));
    ASSERT_TRUE(result);
    // 4031 would win the bench place on rating, 400 against 10, but its real player already bats
    // as 4030. Pitchers are checked separately, so 4032 with the same number 77 still starts.
    EXPECT_EQ(*result, FieldSlots({{0, PlayerPosition::C, 4002},
                                   {8, PlayerPosition::DH, 4030},
                                   {9, PlayerPosition::BENCH, 4033},
                                   {14, PlayerPosition::SP, 4032}}));
}

TEST_F(LineupOptimizerTest, RepairMovesOneStarterToTheEmptyPlaceAndRefillsItsOwn) {
    // Nobody catches but 4040, placed at SS over 4006; the repair moves it and 4006 takes SS.
    const auto defs = FieldNine({{.tid = 4040, .mainPos = 6, .rating = 500, .fitness = {2, 40}},
                                  {.tid = 4010, .mainPos = 0, .rating = 100},
                                  {.tid = 4041, .mainPos = 0, .rating = 50}});
    // At first 4040 wins SS with 500 against 106, which leaves C empty. Its fitness list includes
    // position 2, so it moves there, and 4006, still unused, fills the gap. Without a spare card
    // for SS the move would just shift the hole.
    const auto result = Run(defs, Slots(12, 0));
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, FieldSlots({{0, PlayerPosition::C, 4040}, {8, PlayerPosition::DH, 4010},
                                   {9, PlayerPosition::BENCH, 4041}}));
}

TEST_F(LineupOptimizerTest, OnlyOneRepairMovePerRun) {
    // C and 1B are both empty; each could be repaired, but only one move is made.
    std::vector<CardDef> defs;
    // The loop starts at 4, so there is no first baseman, and defs[0] is the card of position 4.
    for (int pos = 4; pos <= 9; ++pos) defs.push_back({.tid = 4000 + pos, .mainPos = pos, .rating = 100 + pos});
    defs[0].fitness = {3, 50};  // the 2B man can play 1B
    defs.push_back({.tid = 4040, .mainPos = 6, .rating = 500, .fitness = {2, 40}});
    defs.push_back({.tid = 4010, .mainPos = 0});
    defs.push_back({.tid = 4041, .mainPos = 0, .fitness = {4, 30, 6, 30}});
    // Either gap has a chain: 4040 to C with 4006 into SS, or 4004 to 1B with 4041 into 2B. After
    // one of them the other place is still empty, so the run gives nothing.
    EXPECT_FALSE(Run(defs, Slots(14, 0)));
}

TEST_F(LineupOptimizerTest, DesignatedHitterFillWalksPastUsedRealPlayers) {
    // The best DH card belongs to the real player already at SS; the next DH card bats.
    const auto result = Run(FieldNine({{.tid = 4002, .mainPos = 2},
                                       {.tid = 4050, .playerNO = 4006, .mainPos = 0, .rating = 900},
                                       {.tid = 4051, .mainPos = 0, .rating = 10}}),
                            Slots(9, 0));
    ASSERT_TRUE(result);
    // 4050 carries playerNO 4006 while card 4006 sets none, so the clash relies on that number
    // defaulting to the TID. 4051 bats in spite of its rating of 10.
    EXPECT_EQ(*result, FieldSlots({{0, PlayerPosition::C, 4002}, {8, PlayerPosition::DH, 4051}}));
}

TEST_F(LineupOptimizerTest, NoDesignatedHitterFailsTheRunSinceItIsNeverRepaired) {
    const auto defs = FieldNine({{.tid = 4002, .mainPos = 2}});
    // Eight batters cover the eight fielding places and none is left for slot 8. One missing
    // starter is enough to refuse the lineup.
    EXPECT_FALSE(Run(defs));
}

TEST_F(LineupOptimizerTest, ExactlyNineBattersSucceedWithAnEmptyBench) {
    const auto result = Run(FieldNine({{.tid = 4002, .mainPos = 2}, {.tid = 4010, .mainPos = 0}}), Slots(14, 0));
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, FieldSlots({{0, PlayerPosition::C, 4002}, {8, PlayerPosition::DH, 4010}}));
}

TEST_F(LineupOptimizerTest, LockedStartingSlotFailsTheRun) {
    auto slots = Slots();
    // Slot 3 is third base. Its card 4005 is in the pool, but a locked slot takes no one, so the
    // nine cannot be completed.
    slots[3].isOpen = false;
    EXPECT_FALSE(Run(FieldNine({{.tid = 4002, .mainPos = 2}, {.tid = 4010, .mainPos = 0}}), slots));
}

TEST_F(LineupOptimizerTest, EntriesTakeTheSlotDefaultsWhateverTheRosterHad) {
    auto slots = Slots(10, 2);
    // These positions differ from the defaults of slots 9, 14 and 15, and none of them may reach
    // the proposal.
    slots[9].position = PlayerPosition::LF;
    slots[14].position = PlayerPosition::CP;
    slots[15].position = PlayerPosition::None;
    const auto result = Run(FieldNine({{.tid = 4002, .mainPos = 2},
                                       {.tid = 4010, .mainPos = 0},
                                       {.tid = 4011, .mainPos = 0, .rating = 1},
                                       {.tid = 4101, .mainPos = 10},
                                       {.tid = 4102, .mainPos = 12}}),
                            slots);
    ASSERT_TRUE(result);
    // With just pitcher slots 14 and 15 open there is no place for a closer, so 4102 fills a spare
    // starter slot and is listed as SP, not by its trade.
    EXPECT_EQ(*result, FieldSlots({{0, PlayerPosition::C, 4002},
                                   {8, PlayerPosition::DH, 4010},
                                   {9, PlayerPosition::BENCH, 4011},
                                   {14, PlayerPosition::SP, 4101},
                                   {15, PlayerPosition::SP, 4102}}));
}

TEST_F(LineupOptimizerTest, LockedPitcherSlotsStayEmpty) {
    auto slots = Slots(9, 12);
    // Closing 14 and 19 shifts the starter to 15 and the reliever to 20. With slot 25 locked as
    // well, the closer 4103 is a leftover and takes the free starter slot 16.
    for (int i : {14, 19, 25}) slots[static_cast<std::size_t>(i)].isOpen = false;
    const auto result = Run(FieldNine({{.tid = 4002, .mainPos = 2},
                                       {.tid = 4010, .mainPos = 0},
                                       {.tid = 4101, .mainPos = 10, .rating = 300},
                                       {.tid = 4102, .mainPos = 11, .rating = 200},
                                       {.tid = 4103, .mainPos = 12, .rating = 100}}),
                            slots);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, FieldSlots({{0, PlayerPosition::C, 4002},
                                   {8, PlayerPosition::DH, 4010},
                                   {15, PlayerPosition::SP, 4101},
                                   {16, PlayerPosition::SP, 4103},
                                   {20, PlayerPosition::RP, 4102}}));
}

TEST_F(LineupOptimizerTest, ListLookupsAndCounts) {
    LoadCards({{.tid = 4002, .mainPos = 2}, {.tid = 4003, .mainPos = 3}});
    auto slots = Slots(11, 3);
    LineupOptimizerList list(slots);
    EXPECT_EQ(list.GetOpenCount(false), 11);
    EXPECT_EQ(list.GetOpenCount(true), 3);
    // Open batter slots beyond the nine starters: 11 - 9 = 2. With seven open the result stops at
    // 0 instead of going negative.
    EXPECT_EQ(list.openSubBatterCount(), 2);
    EXPECT_EQ(LineupOptimizerList(Slots(7, 0)).openSubBatterCount(), 0);
    // Adding by position does not ask whether the card suits it: 4003 is a first baseman and lands
    // in slot 3 as TB.
    list.Add(PlayerPosition::TB, Make(4003));
    list.Add(30, Make(4002));  // outside: nothing
    list.Add(PlayerPosition::P, Make(4002));  // no entry: nothing
    EXPECT_EQ(list.GetData(3)->playerTID(), 4003);
    EXPECT_EQ(list.GetData(3)->position, PlayerPosition::TB);
    EXPECT_EQ(list.GetData(-1), nullptr);
    // The temporary from Make lives to the end of the statement, long enough for its raw pointer
    // to be used here.
    EXPECT_EQ(list.GetData(Make(4003).get()), list.GetData(3));
    EXPECT_EQ(list.GetData(Make(4002).get()), nullptr);
    EXPECT_TRUE(list.GetIsValid(PlayerPosition::TB));
    EXPECT_FALSE(list.GetIsValid(PlayerPosition::P));
    EXPECT_FALSE(list.GetIsOpen(20));
    EXPECT_EQ(Tids(list.GetBatters()), (std::vector<int>{4003}));
    EXPECT_FALSE(list.GetIsValidMainBatters());
    // Three open pitcher slots without a single pitcher still count as valid, whereas one starter
    // out of nine does not.
    EXPECT_TRUE(list.GetIsValidPitchers());
}

TEST_F(LineupOptimizerTest, FiltersAndOrderKey) {
    LoadCards({{.tid = 4060, .mainPos = 6, .rating = 100, .kind = 1},
               {.tid = 4061, .mainPos = 6, .rating = 100, .kind = 2},
               {.tid = 4062, .mainPos = 8, .rating = 100, .kind = 2, .fitness = {6, 5}},
               {.tid = 4063, .mainPos = 10, .rating = 200, .fitness = {6, 5}}});
    const auto pool = Pool({4060, 4061, 4062, 4063});
    // The first filter goes by main position alone. The second also accepts positions from the
    // fitness list, which lets in 4062 and even the pitcher 4063. For DH it takes the batters
    // without such an entry, but not the pitcher.
    EXPECT_EQ(Tids(LineupOptimizer::FilterByPosition(pool, PlayerPosition::SS)), (std::vector<int>{4060, 4061}));
    EXPECT_EQ(Tids(LineupOptimizer::FilterByAvailablePosition(pool, PlayerPosition::SS)),
              (std::vector<int>{4060, 4061, 4062, 4063}));
    EXPECT_EQ(Tids(LineupOptimizer::FilterByAvailablePosition(pool, PlayerPosition::DH)),
              (std::vector<int>{4060, 4061, 4062}));
    EXPECT_TRUE(LineupOptimizer::FilterByAvailablePosition(pool, PlayerPosition::Max).empty());

    std::vector<CardPtr> sorted = {pool[0], nullptr, pool[2], pool[3], pool[1]};
    // A negative result puts the left card first. 4063 leads with 200; among the cards at 100,
    // kind 2 beats kind 1.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CardPtr& l, const CardPtr& r) { return LineupOptimizer::CompareForBatterPosition(l, r) < 0; });
    // Rating, then kind (higher first), then TID (lower first); a missing card last.
    EXPECT_EQ(Tids(sorted), (std::vector<int>{4063, 4061, 4062, 4060, 0}));
}

class OrderRoutineTest : public CardListFixture {
protected:
    // A batter whose contact, power and running are given.
    OptimizerData Batter(int tid, int contact, int power, int running) const {
        // Bonuses are added as the difference from the present value, so the stat ends at the
        // given number whatever the row holds: from 12 contact to a wanted 30 the bonus would be
        // 18.
        CardPtr card = Make(tid);
        using Cat = PlayerBase::StatusCategory;
        card->AddPlayerAddStat(Cat::Tendency, PlayerStat::B_Contact, contact - card->GetStat(PlayerStat::B_Contact));
        card->AddPlayerAddStat(Cat::Tendency, PlayerStat::B_Power, power - card->GetStat(PlayerStat::B_Power));
        card->AddPlayerAddStat(Cat::Tendency, PlayerStat::B_Running, running - card->GetStat(PlayerStat::B_Running));
        return OptimizerData(card, PlayerPosition::SS);
    }
    static std::vector<std::pair<int, int>> Places(const std::vector<OptimizerData>& list) {
        std::vector<std::pair<int, int>> places;
        for (const OptimizerData& d : list) places.emplace_back(d.lineupIndex, d.uniqueId());
        return places;
    }
};

TEST_F(OrderRoutineTest, BattingOrderPlacesPowerInTheMiddleAndSpeedOnTop) {
    std::vector<CardDef> defs;
    for (int tid = 4201; tid <= 4210; ++tid) defs.push_back({.tid = tid});
    LoadCards(defs);
    // 2P+C: 4201 150, 4202 140, 4203 130; 2R+C: 4204 120, 4205 110; power: 4206 45;
    // 2C+P: 4207 > 4208 > 4209.
    std::vector<OptimizerData> list = {
        Batter(4209, 20, 20, 1), Batter(4204, 20, 20, 50), Batter(4201, 10, 70, 1), Batter(4207, 40, 30, 1),
        Batter(4206, 10, 45, 1), Batter(4202, 20, 60, 1),  Batter(4205, 30, 10, 40), Batter(4208, 30, 25, 1),
        Batter(4203, 30, 50, 1)};
    // The best 2P+C bats at index 3, the next at 2, the third at 4. The two fastest go to 0 and 1,
    // the strongest left to 5, and the others follow by 2C+P. The middle must be settled before
    // the power place, or 4203 with power 50 would take index 5 from 4206 with 45.
    const auto order = LineupOptimizer::BatterOrderOptimize(list);
    ASSERT_TRUE(order);
    const std::vector<std::pair<int, int>> expected = {{0, 4204}, {1, 4205}, {2, 4202}, {3, 4201}, {4, 4203},
                                                       {5, 4206}, {6, 4207}, {7, 4208}, {8, 4209}};
    EXPECT_EQ(Places(*order), expected);
    // The argument itself is reordered along with the returned list.
    EXPECT_EQ(Places(list), expected);

    // Nine entries are required; one fewer or one more is refused.
    std::vector<OptimizerData> eight(list.begin(), list.begin() + 8);
    EXPECT_FALSE(LineupOptimizer::BatterOrderOptimize(eight));
    std::vector<OptimizerData> ten = list;
    ten.push_back(Batter(4210, 1, 1, 1));
    const auto before = Places(ten);
    EXPECT_FALSE(LineupOptimizer::BatterOrderOptimize(ten));
    EXPECT_EQ(Places(ten), before);  // a refused list is left as it was
}

TEST_F(OrderRoutineTest, PitchingOrderSpreadsTheRelieversOverTheirRoles) {
    std::vector<CardDef> defs;
    for (int i = 0; i < 5; ++i) defs.push_back({.tid = 4301 + i, .mainPos = 10});
    for (int i = 0; i < 6; ++i) defs.push_back({.tid = 4311 + i, .mainPos = 11, .rating = 100 + 10 * i});
    defs.push_back({.tid = 4321, .mainPos = 12});
    LoadCards(defs);
    std::vector<OptimizerData> staff;
    // The starters are appended out of order and must come out sorted by these indexes, so 4302
    // with 0 leads and 4304 with 1 follows.
    const int starterIndexes[] = {3, 0, 4, 1, 2};
    for (int i = 0; i < 5; ++i) staff.emplace_back(Make(4301 + i), PlayerPosition::SP, starterIndexes[i]);
    for (int i = 0; i < 5; ++i) staff.emplace_back(Make(4311 + i), PlayerPosition::RP, 0);
    staff.emplace_back(Make(4321), PlayerPosition::CP, 10);
    // From best to fifth the relievers land at 9, 5, 8, 6 and 7, between the starters' 0 to 4 and
    // the closer's 10. The index 0 they were given plays no part.
    const auto order = LineupOptimizer::PitcherOrderOptimize(staff);
    ASSERT_TRUE(order);
    // Relievers by rating: 4315 best, then 4314, 4313, 4312, 4311.
    EXPECT_EQ(Places(*order), (std::vector<std::pair<int, int>>{{0, 4302}, {1, 4304}, {2, 4305}, {3, 4301}, {4, 4303},
                                                                {5, 4314}, {6, 4312}, {7, 4311}, {8, 4313}, {9, 4315},
                                                                {10, 4321}}));
    // A sixth reliever is left out: the best five take the roles.
    staff.emplace_back(Make(4316), PlayerPosition::RP, 0);
    const auto withSix = LineupOptimizer::PitcherOrderOptimize(staff);
    ASSERT_TRUE(withSix);
    // 4316 is rated 150, above the 140 of 4315, and takes index 9; 4311 with 100 drops out and the
    // staff stays at eleven.
    EXPECT_EQ(Places(*withSix)[9], (std::pair<int, int>{9, 4316}));
    EXPECT_EQ(withSix->size(), 11u);
    // Four relievers are too few.
    std::vector<OptimizerData> short4(staff.begin(), staff.begin() + 9);
    short4.emplace_back(Make(4321), PlayerPosition::CP, 10);
    // The extra starter brings the list to eleven entries, the size of a full staff, so the total
    // does not give away the missing fifth reliever.
    short4.emplace_back(Make(4301), PlayerPosition::SP, 5);
    EXPECT_FALSE(LineupOptimizer::PitcherOrderOptimize(short4));
    // The first ten entries end before the closer.
    EXPECT_FALSE(LineupOptimizer::PitcherOrderOptimize(std::vector<OptimizerData>(staff.begin(), staff.begin() + 10)));
}

TEST_F(OrderRoutineTest, OrderComparisonsPutEmptyEntriesLastAndTieEqualValues) {
    LoadCards({{.tid = 4401}, {.tid = 4402}});
    const OptimizerData a = Batter(4401, 30, 40, 20);  // 2P+C 110, 2C+P 100, 2R+C 70
    const OptimizerData b = Batter(4402, 40, 35, 15);  // 2P+C 110, 2C+P 115, 2R+C 70
    const OptimizerData empty(nullptr, PlayerPosition::SS);
    using Compare = int (*)(const OptimizerData&, const OptimizerData&);
    // The four share one signature, so a single loop can check from both sides that an entry
    // without a card sorts behind a real one.
    for (Compare compare : {&LineupOptimizer::ComparePowerX2Contact, &LineupOptimizer::CompareContactX2Power,
                            &LineupOptimizer::CompareSpeedX2Contact, &LineupOptimizer::ComparePower}) {
        EXPECT_LT(compare(a, empty), 0);
        EXPECT_GT(compare(empty, a), 0);
    }
    EXPECT_EQ(LineupOptimizer::ComparePowerX2Contact(a, b), 0);
    EXPECT_EQ(LineupOptimizer::CompareSpeedX2Contact(a, b), 0);
    // b wins with 115 to 100, and a positive result puts the right-hand entry first.
    EXPECT_GT(LineupOptimizer::CompareContactX2Power(a, b), 0);
    EXPECT_LT(LineupOptimizer::ComparePower(a, b), 0);
    // This comparison goes by index, so even entries without cards have an order.
    EXPECT_LT(LineupOptimizer::CompareForPitcherIndex(OptimizerData(nullptr, PlayerPosition::SP, 1),
                                                      OptimizerData(nullptr, PlayerPosition::SP, 2)),
              0);
}

}  // namespace LineupOptimizerTestLocal
