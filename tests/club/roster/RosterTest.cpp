/*
 * Checks a Roster on its own: placing, moving and removing cards, opening slots, team buffs,
 * cloning, uniforms and badges. A roster has 26 slots, 0 to 13 for batters and 14 to 25 for
 * pitchers, and a slot keeps its position and open flag apart from the card in it. Cards are
 * shared objects owned by the collection. They record which rosters include them, but have just
 * one current lineup index and position, so several tests look at both the slot and the card after
 * a call.
 */
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/roster/LineupSlotUtility.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "tables/define/PlayerDefineLineupPositionTBL.h"
#include "tables/define/PlayerDefineMainPositionTBL.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "tests/club/collection/CollectionFixture.h"

#include <vector>

namespace RosterTestLocal {

namespace {

// Cards 1001 (SS), 1004 (DH), 1005 (CF), 1006 (BENCH) and 1002 (SP) of the collection; the
// sample team list, uniforms and badges (club 1 wears uniform 11, uniform 12 carries badge 1).
class RosterTest : public CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        LoadExtra({{"UniformList", SampleText("UniformList")}, {"TeamBadge", SampleText("TeamBadge")}});
        ASSERT_TRUE(UniformListTBL::Inst().Initialize());
        ASSERT_TRUE(TeamBadgeTBL::Inst().Initialize());
        // The cards must be built here, since Card() below only finds cards that the collection
        // already has.
        for (int tid : {1001, 1004, 1005, 1006, 1002}) ASSERT_TRUE(CardManager::Inst().BuildCard(tid));
    }
    static std::shared_ptr<PlayerBase> Card(int tid) { return CardManager::Inst().FindCard(tid); }
};

// Gives one id per slot in slot order, with 0 for an empty slot, so a whole roster can be compared
// with a vector of 26 numbers.
std::vector<int> SlotIds(const Roster& roster) {
    std::vector<int> ids;
    for (const Roster::PlayerLineupInfo& slot : roster.lineupPlayers) ids.push_back(slot.uniqueID());
    return ids;
}

// Dereferences each entry, so it fits the roster's player lists, which leave empty slots out, and
// not a list with null entries.
std::vector<int> Tids(const std::vector<std::shared_ptr<PlayerBase>>& cards) {
    std::vector<int> tids;
    for (const auto& card : cards) tids.push_back(card->playerTID());
    return tids;
}

}  // namespace

// A new roster has all its slots from the start, closed and without position or card. Indexes just
// outside the range, 26 and -1, give null, so callers can test the result instead of checking the
// index first.
TEST_F(RosterTest, NewRosterIsClosedAndEmpty) {
    const Roster roster(2);
    EXPECT_EQ(roster.rosterName, "2");
    ASSERT_EQ(roster.lineupCount(), 26);
    for (int i = 0; i < 26; ++i) {
        const Roster::PlayerLineupInfo* slot = roster.GetLineupInfoByIndex(i);
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->index, i);
        EXPECT_EQ(slot->position, PlayerPosition::None);
        EXPECT_FALSE(slot->isOpen);
        EXPECT_EQ(slot->lineupUnit(), nullptr);
    }
    EXPECT_EQ(roster.GetLineupInfoByIndex(26), nullptr);
    EXPECT_EQ(roster.GetLineupInfoByIndex(-1), nullptr);
    EXPECT_EQ(roster.teamBuffs.count(), 4);
    EXPECT_EQ(roster.teamBuffs.openCount(), 0);
    EXPECT_EQ(roster.uniData, nullptr);
}

// A card holds at most one slot in a roster, so placing 1001 in slot 7 takes it out of slot 3.
// Only the card leaves: slot 3 keeps third base and stays open. The card must still count as
// included in roster 0, because the move removes and adds it within the same roster.
TEST_F(RosterTest, MoveWithinRosterLeavesOldSlotWithItsPosition) {
    Roster roster(0);
    roster.ApplyLineup(3, PlayerPosition::TB, Card(1001), true);
    roster.ApplyLineup(7, PlayerPosition::RF, Card(1001));
    EXPECT_EQ(roster.GetLineupInfoByIndex(3)->playerBase, nullptr);
    EXPECT_EQ(roster.GetLineupInfoByIndex(3)->position, PlayerPosition::TB);
    EXPECT_EQ(roster.GetLineupInfoByIndex(3)->rosterNo, 0);
    EXPECT_TRUE(roster.GetLineupInfoByIndex(3)->isOpen);
    EXPECT_EQ(roster.GetLineupInfoByIndex(7)->playerBase, Card(1001));
    EXPECT_FALSE(roster.GetLineupInfoByIndex(7)->isOpen);  // placement never opens
    EXPECT_TRUE(Card(1001)->IsIncludeToRoster(0));
    std::vector<int> expected(26, 0);
    expected[7] = 1001;
    EXPECT_EQ(SlotIds(roster), expected);
}

// Placing null is how a slot is emptied. The card that was there loses its link to roster 1, and
// the position passed with the null is written all the same, here LF over SS.
TEST_F(RosterTest, PlacingNoneEmptiesAndStillSetsPosition) {
    Roster roster(1);
    roster.ApplyLineup(4, PlayerPosition::SS, Card(1001));
    roster.ApplyLineup(4, PlayerPosition::LF, nullptr);
    EXPECT_EQ(roster.GetLineupInfoByIndex(4)->playerBase, nullptr);
    EXPECT_EQ(roster.GetLineupInfoByIndex(4)->position, PlayerPosition::LF);
    EXPECT_FALSE(Card(1001)->IsIncludeToRoster(1));
    EXPECT_EQ(roster.GetLineupPlayer(0), nullptr);  // an empty slot reads as id 0 but holds no card
}

// There is no swap call, so callers do it with two placements, and the order of effects matters to
// them.
TEST_F(RosterTest, SwapIsTwoPlacements) {
    Roster roster(0);
    roster.ApplyLineup(0, PlayerPosition::C, Card(1001));
    roster.ApplyLineup(5, PlayerPosition::LF, Card(1005));
    // B into A's slot, then A into B's old slot.
    roster.ApplyLineup(0, PlayerPosition::C, Card(1005));
    // After the first placement 1001 has been pushed out and belongs to no slot, and slot 5 is
    // empty because 1005 moved away. A caller that stopped here would drop 1001 from the roster,
    // so it must hold on to that card for the second placement.
    EXPECT_FALSE(Card(1001)->IsIncludeToRoster(0));
    EXPECT_EQ(roster.GetLineupInfoByIndex(5)->playerBase, nullptr);
    roster.ApplyLineup(5, PlayerPosition::LF, Card(1001));
    EXPECT_EQ(roster.GetLineupPlayerByIndex(0), Card(1005));
    EXPECT_EQ(roster.GetLineupPlayerByIndex(5), Card(1001));
    EXPECT_TRUE(Card(1001)->IsIncludeToRoster(0));
    EXPECT_TRUE(Card(1005)->IsIncludeToRoster(0));
}

// The two indexes lie one step past either end of the range. The logged text gives the roster
// number, then the card id and the index, with 0 as the id when no card was passed. Neither the
// slots nor the card may change.
TEST_F(RosterTest, PlacementOutsideSlotsIsLoggedAndIgnored) {
    Roster roster(2);
    Engine::LogCapture capture;
    roster.ApplyLineup(26, PlayerPosition::SS, Card(1001));
    roster.ApplyLineup(-1, PlayerPosition::C, nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "[ROSTER(2)] player is error! ( 1001, 26,"));
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "[ROSTER(2)] player is error! ( 0, -1,"));
    EXPECT_EQ(SlotIds(roster), std::vector<int>(26, 0));
    EXPECT_FALSE(Card(1001)->IsIncludeToRoster());
}

// A card can sit in two rosters at once but has a single lineup index and position. Reading a
// roster through its queries rewrites both from that roster, so code that needs a card's index
// must query the roster it means first.
TEST_F(RosterTest, UnitFollowsTheRosterReadLast) {
    Roster first(0);
    Roster second(1);
    first.ApplyLineup(4, PlayerPosition::SS, Card(1001));
    second.ApplyLineup(10, PlayerPosition::BENCH, Card(1001));
    EXPECT_TRUE(Card(1001)->IsIncludeToRoster(0));
    EXPECT_TRUE(Card(1001)->IsIncludeToRoster(1));

    EXPECT_EQ(Tids(second.GetLineupBatters()), std::vector<int>{1001});
    EXPECT_EQ(Card(1001)->lineupIndex(), 10);
    EXPECT_EQ(Card(1001)->lineupPosition(), static_cast<int>(PlayerPosition::BENCH));
    // The result is not needed. The call is made for its side effect, which turns the card back
    // from slot 10 to slot 4.
    first.GetLineupPlayer(1001);
    EXPECT_EQ(Card(1001)->lineupIndex(), 4);
    EXPECT_EQ(Card(1001)->lineupPosition(), static_cast<int>(PlayerPosition::SS));
    // Reading the slot infos has the same effect as reading the players.
    second.GetLineupPlayerInfos();
    EXPECT_EQ(Card(1001)->lineupIndex(), 10);
}

// Cards are placed in the order 25, 8, 0, 13 and must come back as 0, 8, 13, 25, so the result
// follows the slot index and not the order of placement.
TEST_F(RosterTest, QueriesSplitHalvesInIndexOrder) {
    Roster roster(0);
    roster.ApplyLineup(25, PlayerPosition::CP, Card(1002));
    roster.ApplyLineup(8, PlayerPosition::DH, Card(1004));
    roster.ApplyLineup(0, PlayerPosition::C, Card(1005));
    roster.ApplyLineup(13, PlayerPosition::BENCH, Card(1006));
    EXPECT_EQ(Tids(roster.GetLineupBatters()), (std::vector<int>{1005, 1004, 1006}));
    EXPECT_EQ(Tids(roster.GetLineupPitchers()), std::vector<int>{1002});
    EXPECT_EQ(Tids(roster.GetLineupPlayers()), (std::vector<int>{1005, 1004, 1006, 1002}));
    // The info lists include empty slots, so their sizes are fixed at 14, 12 and 26, while the
    // player lists above hold only the four placed cards.
    EXPECT_EQ(roster.GetLineupBatterInfos().size(), 14u);
    EXPECT_EQ(roster.GetLineupPitcherInfos().size(), 12u);
    EXPECT_EQ(roster.GetLineupPlayerInfos().size(), 26u);
    // The pitcher index counts from slot 14, so slot 25 gives 25 - 14 = 11.
    EXPECT_EQ(Card(1002)->pitcherIndex(), 11);
    EXPECT_EQ(roster.GetLineupPlayerByIndex(30), nullptr);

    // AdjustLineup names the card to replace and not its slot: 1004 is found in slot 8, 1001 takes
    // its place, and the slot's DH position stays.
    roster.AdjustLineup(1004, Card(1001));
    EXPECT_EQ(roster.GetLineupPlayerByIndex(8), Card(1001));
    EXPECT_EQ(roster.GetLineupInfoByIndex(8)->position, PlayerPosition::DH);
    EXPECT_FALSE(Card(1004)->IsIncludeToRoster(0));

    // Clearing must also undo the link on the card side, or 1005 would still report a roster that
    // no longer holds it.
    roster.ClearLineup();
    EXPECT_EQ(SlotIds(roster), std::vector<int>(26, 0));
    EXPECT_FALSE(Card(1005)->IsIncludeToRoster());
}

// Checks opening a number of further slots in one half. At least one slot opens even for 0 or -3,
// and the count stops at the end of the half: 9 more batter slots after 0 to 9 give just 10 to 13
// and do not spill into the pitchers.
TEST_F(RosterTest, OpeningLineupSlots) {
    struct Case { bool pitcher; int addCount; std::vector<int> opened; };
    // Batter slots 0..9 and pitcher slots 14..20 start open.
    const Case cases[] = {{false, 2, {10, 11}}, {false, 0, {10}}, {false, -3, {10}},
                          {false, 9, {10, 11, 12, 13}}, {true, 3, {21, 22, 23}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitcher << " " << c.addCount);
        // Each case gets its own roster, since slots opened by an earlier case would otherwise
        // shift the result.
        Roster roster(0);
        for (int i = 0; i <= 9; ++i) roster.SetLineupOpen(i, true);
        for (int i = 14; i <= 20; ++i) roster.SetLineupOpen(i, true);
        // The argument types choose the overload. A bool followed by an int opens that many slots
        // in a half, while the int and bool calls above set one slot by index.
        roster.SetLineupOpen(c.pitcher, c.addCount);
        // Slots opened by hand are left out, so this holds only what the counted call added.
        std::vector<int> opened;
        for (const auto& slot : roster.lineupPlayers)
            if (slot.isOpen && !(slot.index <= 9 || (slot.index >= 14 && slot.index <= 20))) opened.push_back(slot.index);
        EXPECT_EQ(opened, c.opened);
    }
    // A missing slot or a null slot pointer is ignored, and slot 0 staying closed shows that
    // neither call falls back to the first slot.
    Roster roster(0);
    roster.SetLineupOpen(40, true);  // no such slot
    roster.SetLineupOpen(nullptr, true);
    EXPECT_EQ(roster.GetLineupInfoByIndex(0)->isOpen, false);
}

// The value given to SetTeamBuff also sets the slot's state: -1 closes it, 0 opens it without a
// buff, and a buff id equips it. Being open and being equipped are separate, so both are checked.
TEST_F(RosterTest, TeamBuffSlotStates) {
    Roster roster(0);
    roster.SetTeamBuffOpen(0, true);
    roster.SetTeamBuffOpen(1, true);
    // With one argument the number is a count of slots, with two it is a slot index and a flag.
    roster.SetTeamBuffOpen(5);  // capped at four
    EXPECT_EQ(roster.teamBuffs.openCount(), 4);

    roster.SetTeamBuff(1, -1);
    EXPECT_FALSE(roster.teamBuffs.GetTeamBuffByIndex(1)->isOpen);
    roster.SetTeamBuff(1, 0);
    EXPECT_TRUE(roster.teamBuffs.GetTeamBuffByIndex(1)->isOpen);
    EXPECT_FALSE(roster.isEquipTeamBuff());
    roster.SetTeamBuff(2, 301);
    // The last argument keeps slot 3 closed while it still receives buff 302. It therefore counts
    // as equipped, which makes the count below 2 with buffs 301 and 302.
    roster.SetTeamBuff(3, 302, false);
    roster.SetTeamBuff(9, 303);  // no such slot
    EXPECT_EQ(roster.teambuffEquipCount(), 2);
    EXPECT_EQ(roster.teamBuffs.GetTeamBuffByTID(302)->index, 3);
    EXPECT_FALSE(roster.teamBuffs.GetTeamBuffByTID(302)->isOpen);
    // Slots 0 and 1 have no buff here, and asking for id 0 must not return one of them.
    EXPECT_EQ(roster.teamBuffs.GetTeamBuffByTID(0), nullptr);
    EXPECT_EQ(roster.teamBuffs[4], nullptr);

    // A count of 2 opens the first two slots, 0 and 1, and leaves slot 2 closed.
    Roster few(1);
    few.SetTeamBuffOpen(2);
    EXPECT_EQ(few.teamBuffs.openCount(), 2);
    EXPECT_TRUE(few.teamBuffs.GetTeamBuffByIndex(1)->isOpen);
    EXPECT_FALSE(few.teamBuffs.GetTeamBuffByIndex(2)->isOpen);
}

// Cloning takes slots, positions, open flags and buffs from the source, while the copy keeps its
// own number, name and badge. The source has no uniform set, so uniform 11 on the copy can only
// come from the club. The club must therefore be chosen before Clone runs.
TEST_F(RosterTest, CloneTakesDefaultUniformAndKeepsNameAndBadge) {
    UserTeamManager::Inst().SetTeamListTID(1);  // club 1 wears uniform 11
    Roster source(0);
    source.ApplyLineup(4, PlayerPosition::SS, Card(1001), true);
    source.ApplyLineup(14, PlayerPosition::SP, Card(1002), false);
    source.SetTeamBuff(0, 301);
    source.SetTeamBuff(2, -1);

    Roster copy(2);
    copy.ApplyRosterName("Away");
    copy.SetBadge(2);
    copy.Clone(source);
    ASSERT_TRUE(copy.uniData);
    EXPECT_EQ(copy.uniformID(), 11);
    EXPECT_EQ(copy.rosterName, "Away");
    EXPECT_EQ(copy.badgeID(), 2);
    EXPECT_EQ(copy.rosterNo, 2);
    EXPECT_EQ(SlotIds(copy), SlotIds(source));
    EXPECT_TRUE(copy.GetLineupInfoByIndex(4)->isOpen);
    EXPECT_FALSE(copy.GetLineupInfoByIndex(14)->isOpen);
    EXPECT_EQ(copy.GetLineupInfoByIndex(14)->position, PlayerPosition::SP);
    // Cloning adds the card to the second roster without taking it from the first, so both rosters
    // now share the same card object.
    EXPECT_TRUE(Card(1001)->IsIncludeToRoster(0));
    EXPECT_TRUE(Card(1001)->IsIncludeToRoster(2));
    EXPECT_EQ(copy.teamBuffs.GetTeamBuffByIndex(0)->teamBuffTID, 301);
    EXPECT_FALSE(copy.teamBuffs.GetTeamBuffByIndex(2)->isOpen);
}

// A negative id leaves the roster without a valid uniform, and 0 asks for the club's default,
// which stays 0 while no club is chosen. The badge question is true only when the uniform carries
// a badge and the roster wears that same one.
TEST_F(RosterTest, UniformAndBadgeSet) {
    Roster roster(0);
    roster.SetTeamUniform(-4);
    EXPECT_FALSE(roster.isTeamUniformValid());
    roster.SetTeamUniform(0);  // no club yet: no default uniform
    EXPECT_EQ(roster.uniformID(), 0);
    roster.SetTeamUniform(12);  // carries badge 1
    EXPECT_FALSE(roster.IsSetUniformBadge());
    roster.SetBadge(1);
    EXPECT_TRUE(roster.isSetUniformBadge());
    // Both sides are without a badge here, and the roster answers false. UserTeamManager's own
    // question, IsUniformBadgeSet, answers true for such a pair.
    roster.SetTeamUniform(11);  // no badge
    roster.SetBadge(0);
    EXPECT_FALSE(roster.IsSetUniformBadge());
}

// The default position depends on the slot index alone: 0 to 7 in the field, 8 DH, 9 to 13 bench,
// 14 to 18 SP, 19 to 24 RP and 25 CP. The cases sit at the edges of these ranges, and -1 and 26
// give None and count as no pitcher.
TEST_F(RosterTest, SlotDefaultsAndNames) {
    using Manage::LineupSlotUtility;
    struct Case { int index; PlayerPosition position; bool pitcher; };
    const Case cases[] = {{-1, PlayerPosition::None, false}, {0, PlayerPosition::C, false}, {7, PlayerPosition::RF, false},
                          {8, PlayerPosition::DH, false},    {9, PlayerPosition::BENCH, false}, {13, PlayerPosition::BENCH, false},
                          {14, PlayerPosition::SP, true},    {18, PlayerPosition::SP, true},  {19, PlayerPosition::RP, true},
                          {24, PlayerPosition::RP, true},    {25, PlayerPosition::CP, true},  {26, PlayerPosition::None, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(LineupSlotUtility::GetPlayerPosition(c.index), c.position);
        EXPECT_EQ(LineupSlotUtility::IsPitcher(c.index), c.pitcher);
    }

    // No string tables: a text reads as its id's digits.
    LoadExtra({{"PlayerDefineLineupPosition", "9,1900049,1900079\n4,1900044,1900074\n"},
               {"PlayerDefineMainPosition", "6,1900006,1900026\n"}});
    ASSERT_TRUE(PlayerDefineLineupPositionTBL::Inst().Initialize());
    ASSERT_TRUE(PlayerDefineMainPositionTBL::Inst().Initialize());
    // The flag picks the column of the row for slot 9: true reads the first text id, false the
    // second.
    EXPECT_EQ(LineupSlotUtility::GetLineupIndexName(9, true), "1900049");
    EXPECT_EQ(LineupSlotUtility::GetLineupIndexName(9, false), "1900079");
    // The same position gives two names. Slot 9 is on the bench, so the slot's name wins over SS.
    // Slot 4 is a starting slot, so the SS text 1900006 is used although slot 4 has a row of its
    // own.
    EXPECT_EQ(LineupSlotUtility::GetLineupPositionName(PlayerPosition::SS, 9, true), "1900049");
    EXPECT_EQ(LineupSlotUtility::GetLineupPositionName(PlayerPosition::SS, 4, true), "1900006");
    // A slot without a row, and a negative index even with a known position, both read as a dash.
    EXPECT_EQ(LineupSlotUtility::GetLineupIndexName(20, true), "-");
    EXPECT_EQ(LineupSlotUtility::GetLineupPositionName(PlayerPosition::SS, -1, true), "-");
}

}  // namespace RosterTestLocal
