/*
 * Checks how equipped team buffs turn into card statistics and which buffs may be equipped
 * together. Most tests load a small buff table, put cards and buffs into a roster, call
 * ApplyTeamBuff and read the amounts back from the same shared cards. The activity checks and the
 * preview count matching lineup cards against a buff's condition, without changing statistics. The
 * last two tests need no fixture: they cover the sort orders and the string ids of the sort and
 * filter names.
 */
#include "club/card/PlayerBase.h"
#include "club/roster/Roster.h"
#include "club/teambuff/TeamBuffUtility.h"
#include "engine/log/Debug.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tests/club/teambuff/TeamClubFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace TeamBuffUtilityTestLocal {

using TeamBuff::Utility;

namespace {

using Stats = std::array<int, 10>;

// Copies the ten team-buff amounts into an array, so that a test compares them in one go and also
// notices an amount that landed on the wrong statistic. Index 1 is B_Power and index 5 is
// P_Control.
Stats TeamBuffStats(const PlayerBase& card) {
    Stats stats{};
    const StatUnit* unit = card.teamBuffStatus();
    for (std::size_t i = 0; i < stats.size(); ++i) stats[i] = unit->stats[i];
    return stats;
}

}  // namespace

// 501 pitchers (3 needed): batters B_Power +2, club-7 pitchers P_Control +4.
// 502 year 2019 (3 needed): batters B_Power +3, everyone AllStat +1.
// 503 level 2 of 501's chain (1 needed): batters B_Power +7.
// 504 pitchers (1 needed): two invalid effects reaching everyone.
class TeamBuffApply : public TeamClubFixture {
protected:
    void SetUp() override {
        // The base set-up must come first, since it destroys the team tables and would throw away
        // buffs loaded before it.
        TeamClubFixture::SetUp();
        // Fields left out keep the defaults of Buff: club 7, kind 2, pitchers, one card needed and
        // an empty second effect. So 502 still counts only club 7 cards of kind 2, although its
        // effects name club 0.
        LoadTeamTables({{"TeamBuff", BuffText({
                                         {.id = 501, .condition = 3, .first = "1,0,2,2", .second = "5,7,1,4"},
                                         {.id = 502, .groupType = 3, .year = 2019, .condition = 3,
                                          .first = "1,0,2,3", .second = "51,0,3,1"},
                                         {.id = 503, .prev = 501, .condition = 1, .first = "1,0,2,7"},
                                         {.id = 504, .condition = 1, .first = "1,0,3,0", .second = "12,0,3,6"},
                                     })}});
    }

    // Takes pairs of slot and buff id, all with the same open state. Equipping changes no
    // statistics by itself; a test has to call ApplyTeamBuff afterwards.
    static void Equip(Roster& roster, std::initializer_list<std::pair<int, int>> slots, bool open = true) {
        for (const auto& [index, buff] : slots) roster.SetTeamBuff(index, buff, open);
    }
};

TEST_F(TeamBuffApply, ActiveBuffsReachPitchersBattersOrAll) {
    auto roster = LineupRoster(0, {2001, 2002, 2003, 2004, 2007, 2005});
    // Both thresholds are met exactly: 501 counts 2001, 2002 and 2003, while 502 counts 2001, 2002
    // and 2004. Card 2005 helps neither, being of club 8, but can still receive effects.
    Equip(*roster, {{0, 501}, {1, 502}});
    ASSERT_TRUE(Utility::ApplyTeamBuff(&roster->teamBuffs.teamBuffs, 0));

    // B_Power is 2 from 501 plus 3 and 1 from 502, which makes 6; the other nine hold just the
    // AllStat 1.
    EXPECT_EQ(TeamBuffStats(*Card(2004)), (Stats{1, 6, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(TeamBuffStats(*Card(2007)), (Stats{1, 6, 1, 1, 1, 1, 1, 1, 1, 1}));  // effects of club 0 reach club 8
    EXPECT_EQ(TeamBuffStats(*Card(2001)), (Stats{1, 1, 1, 1, 1, 5, 1, 1, 1, 1}));
    EXPECT_EQ(TeamBuffStats(*Card(2005)), (Stats{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));  // the club-7 effect misses club 8
    EXPECT_EQ(Card(2004)->teamBuff.lstTeamBuff, (std::vector<int>{501, 502}));
    // A card records only the buffs that reached it. 501 has a batter effect and a club 7 pitcher
    // effect, and 2005 is a club 8 pitcher.
    EXPECT_EQ(Card(2005)->teamBuff.lstTeamBuff, (std::vector<int>{502}));
}

// The checks answer missing input differently. IsEnableAtPlayer says true without a row or a card,
// so nothing is ruled out, while IsEnableAtLineup and IsEnableEffect say false. Callers that swap
// one for the other would change what happens for an unknown buff.
TEST_F(TeamBuffApply, MissingRowsAndCards) {
    const Utility::CardList cards = {Card(2001), Card(2002), Card(2003)};
    EXPECT_TRUE(Utility::IsEnableAtPlayer(999, Card(2004).get()));
    EXPECT_TRUE(Utility::IsEnableAtPlayer(501, nullptr));
    EXPECT_FALSE(Utility::IsEnableAtPlayer(501, Card(2004).get()));
    EXPECT_FALSE(Utility::IsEnableAtLineup(999, cards));
    EXPECT_TRUE(Utility::IsEnableAtLineup(501, cards));
    EXPECT_FALSE(Utility::IsEnableEffect(nullptr, Card(2004).get()));
    EXPECT_FALSE(Utility::IsEnableEffect(&TeamBuffTBL::GetData(501)->effectData[0], nullptr));
    EXPECT_EQ(Utility::FindTeamBuff(0), nullptr);
    EXPECT_EQ(Utility::FindTeamBuff(-501), nullptr);
}

TEST_F(TeamBuffApply, ThresholdCountsOnlyMatchingCards) {
    // Two club-7 kind-2 pitchers, a kind-1 pitcher and a club-8 pitcher: 501 needs three.
    auto roster = LineupRoster(0, {2001, 2002, 2006, 2005, 2004});
    Equip(*roster, {{0, 501}});
    ASSERT_TRUE(Utility::ApplyTeamBuff(&roster->teamBuffs.teamBuffs, 0));
    // Only 2001 and 2002 match, two of the three needed, so the batter gets neither the +2 nor an
    // entry in its buff list. ApplyTeamBuff still returns true, because an inactive buff is no
    // failure.
    EXPECT_EQ(TeamBuffStats(*Card(2004)), Stats{});
    EXPECT_TRUE(Card(2004)->teamBuff.lstTeamBuff.empty());
    EXPECT_FALSE(Utility::IsEnableAtRoster(501, 0));
    // 502 is not equipped here: the roster check takes a buff id and looks at the lineup alone.
    EXPECT_TRUE(Utility::IsEnableAtRoster(502, 0));  // year 2019: 2001, 2002 and the batter 2004
}

// Applying to a roster starts from zero. The first pass gives 2 + 7 = 9; the second, with 503's
// slot closed, must give 2. Without the clearing it would give 11, and 503 would stay in the
// card's list.
TEST_F(TeamBuffApply, ReapplyingClearsEarlierAmountsAndClosedSlotsAddNothing) {
    auto roster = LineupRoster(0, {2001, 2002, 2003, 2004});
    Equip(*roster, {{0, 501}, {1, 503}});
    ASSERT_TRUE(Utility::ApplyTeamBuff(&roster->teamBuffs.teamBuffs, 0));
    EXPECT_EQ(TeamBuffStats(*Card(2004))[1], 9);

    roster->SetTeamBuffOpen(1, false);
    ASSERT_TRUE(Utility::ApplyTeamBuff(&roster->teamBuffs.teamBuffs, 0));
    EXPECT_EQ(TeamBuffStats(*Card(2004)), (Stats{0, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Card(2004)->teamBuff.lstTeamBuff, (std::vector<int>{501}));
}

// One effect has a valid statistic with amount 0, the other a statistic type that is not accepted.
// With a single card in the lineup each message appears once. The buff is recorded all the same,
// so an entry in lstTeamBuff does not prove that an amount was added.
TEST_F(TeamBuffApply, InvalidStatisticsAddNothingButRecordTheBuff) {
    auto roster = LineupRoster(0, {2001});
    Equip(*roster, {{0, 504}});
    Engine::LogCapture logs;
    ASSERT_TRUE(Utility::ApplyTeamBuff(&roster->teamBuffs.teamBuffs, 0));
    EXPECT_EQ(logs.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[AddStat] B_Power.0 isn't valid", "[AddStat] 12,6 is error"}));
    EXPECT_EQ(TeamBuffStats(*Card(2001)), Stats{});
    EXPECT_EQ(Card(2001)->teamBuff.lstTeamBuff, (std::vector<int>{504}));
}

// Roster 2 is never built. Applying, checking and previewing each log the error once and return
// false, which makes three messages. The earlier +2 survives, so the failure has to be found
// before amounts are cleared. The null list is tried after the messages are compared and is not
// part of that count.
TEST_F(TeamBuffApply, RosterWithoutCardsLogsAndChangesNothing) {
    auto roster = LineupRoster(0, {2001, 2002, 2003, 2004});
    Equip(*roster, {{0, 501}});
    ASSERT_TRUE(Utility::ApplyTeamBuff(&roster->teamBuffs.teamBuffs, 0));

    Engine::LogCapture logs;
    EXPECT_FALSE(Utility::ApplyTeamBuff(&roster->teamBuffs.teamBuffs, 2));
    EXPECT_FALSE(Utility::IsEnableAtRoster(501, 2));
    EXPECT_FALSE(Utility::PreviewTeamBuff(501, 2, Card(2005)));
    EXPECT_EQ(logs.Messages(Engine::LogType::Error), std::vector<std::string>(3, "[TEAMDECK] lineup(2) list error!"));
    EXPECT_EQ(TeamBuffStats(*Card(2004))[1], 2);
    EXPECT_FALSE(Utility::ApplyTeamBuff(nullptr, 0));
}

// This overload adds to what is there: 10 + 3 + 1 = 14. It does not test the buff's own terms or
// threshold either, since 2007 is of club 8 and no lineup exists. The unknown buff and the null
// card leave the amounts alone.
TEST_F(TeamBuffApply, SingleCardApplyAddsWithoutClearing) {
    Card(2007)->AddPlayerAddStat(PlayerBase::StatusCategory::TeamBuff, PlayerStat::B_Power, 10);
    Utility::ApplyTeamBuff(502, Card(2007).get());
    Utility::ApplyTeamBuff(999, Card(2007).get());
    Utility::ApplyTeamBuff(502, nullptr);
    EXPECT_EQ(TeamBuffStats(*Card(2007)), (Stats{1, 14, 1, 1, 1, 1, 1, 1, 1, 1}));
}

class TeamBuffEquip : public TeamClubFixture {};

// Slot 0 holds 601, and a candidate is refused if its terms cover those of a buff held in another
// slot. 602 has the same terms as 601, so it may replace it in slot 0 but not sit beside it in
// slot 1. 605 names no club, kind or group and therefore covers 601 as well. Unknown and zero
// candidates are allowed.
TEST_F(TeamBuffEquip, EquipListRefusesBuffsCoveringAHeldOne) {
    LoadTeamTables({{"TeamBuff", BuffText({{.id = 601}, {.id = 602, .prev = 601},
                                                             {.id = 603, .groupType = 3, .year = 2019},
                                                             {.id = 604, .club = 8}, {.id = 605, .club = 0, .kind = 0, .groupType = 0}})}});
    Roster roster(0);
    roster.SetTeamBuff(0, 601, true);
    struct Case {
        const char* name;
        int buff;
        int slot;
        bool allowed;
    };
    const Case cases[] = {
        {"level 2 of the held chain in another slot", 602, 1, false},
        {"level 2 into the held level's own slot", 602, 0, true},
        {"a year buff beside a pitcher buff", 603, 1, true},
        {"a pitcher buff of another club", 604, 1, true},
        {"terms covering everything", 605, 1, false},
        {"a candidate without a row", 999, 1, true},
        {"no candidate", 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utility::IsEnableEquipList(&roster, c.buff, c.slot), c.allowed);
    }
}

// The candidate's own lineup index decides whom it replaces. In slot 16 it takes the place of 2006
// and gives 2001, 2002 and 2003, three matches. In slot 14 it pushes out 2001 and leaves only two.
// So the index has to be set before the preview is asked for.
TEST_F(TeamBuffApply, PreviewSwapsTheCardAtItsLineupPlace) {
    auto roster = LineupRoster(0, {2001, 2002, 2006, 2004});  // 2006 (kind 1) sits in pitcher slot 16
    EXPECT_FALSE(Utility::IsEnableAtRoster(501, 0));
    Card(2003)->SetLineupIndex(Card(2006)->lineupIndex());
    EXPECT_TRUE(Utility::PreviewTeamBuff(501, 0, Card(2003)));
    Card(2003)->SetLineupIndex(Card(2001)->lineupIndex());
    EXPECT_FALSE(Utility::PreviewTeamBuff(501, 0, Card(2003)));  // replaces a matching pitcher instead
}

// Ties go to the lower buff id in both directions, so ascending is not simply descending reversed:
// the two rows rated 20 come out as 1, 3 either way. Since std::sort does not keep the order of
// equal items, the comparison itself must settle ties.
TEST(TeamBuffOrders, FourOrdersBreakTiesByBuffId) {
    auto row = [](int id, int rating, int kind) {
        TeamBuffData data;
        data.buffTID = id;
        data.TRating = rating;
        data.termsInfo.cardKind = kind;
        return data;
    };
    const std::vector<TeamBuffData> rows = {row(5, 10, 1), row(3, 20, 2), row(4, 10, 3), row(1, 20, 1), row(2, 5, 2)};
    auto sorted = [&rows](int (*compare)(const TeamBuffData&, const TeamBuffData&)) {
        std::vector<TeamBuffData> copy = rows;
        // The compare functions return a signed number, while std::sort wants a strict "comes
        // before". Testing for below zero keeps equal rows unordered, as std::sort requires.
        std::sort(copy.begin(), copy.end(), [compare](const TeamBuffData& l, const TeamBuffData& r) { return compare(l, r) < 0; });
        std::vector<int> ids;
        for (const TeamBuffData& r : copy) ids.push_back(r.buffTID);
        return ids;
    };
    EXPECT_EQ(sorted(&Utility::CompareMultiByTeamRatingDesc), (std::vector<int>{1, 3, 4, 5, 2}));
    EXPECT_EQ(sorted(&Utility::CompareMultiByTeamRatingAsc), (std::vector<int>{2, 4, 5, 1, 3}));
    EXPECT_EQ(sorted(&Utility::CompareMultiByPlayerKindDesc), (std::vector<int>{4, 2, 3, 1, 5}));
    EXPECT_EQ(sorted(&Utility::CompareMultiByPlayerKindAsc), (std::vector<int>{1, 5, 2, 3, 4}));
}

// Values outside the known types, negative ones included, give 0 instead of a string id. The enum
// overloads must agree with the integer ones: CardKindAsc gives the same id as 3, and Max is
// already out of range.
TEST(TeamBuffNames, SortAndFilterStringIds) {
    const std::pair<int, int> sorts[] = {{0, 1101093}, {1, 1101065}, {2, 1101094}, {3, 1101095}, {4, 0}, {-1, 0}, {99, 0}};
    for (const auto& [type, id] : sorts) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Utility::GetTeamBuffSortName(type), id);
    }
    const std::pair<int, int> filters[] = {{0, 1101096}, {1, 1101017}, {2, 1101018}, {3, 1101019}, {4, 0}, {-2, 0}};
    for (const auto& [type, id] : filters) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Utility::GetTeamBuffFilterName(type), id);
    }
    EXPECT_EQ(Utility::GetTeamBuffSortName(TeamBuff::SortType::CardKindAsc), 1101095);
    EXPECT_EQ(Utility::GetTeamBuffFilterName(TeamBuff::FilterType::Max), 0);
}

}  // namespace TeamBuffUtilityTestLocal
