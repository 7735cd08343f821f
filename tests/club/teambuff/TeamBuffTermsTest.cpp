/*
 * Checks how buff terms are matched against card terms, with no roster or buff table involved. The
 * matching cases build terms by hand with MakeTermsInfo and feed them to IsSatisfy, first for
 * plain terms and then for the target terms of an effect. The group id test pins the number ranges
 * that the matching relies on. The last test needs the club fixture, because it derives terms from
 * real cards and so ties the hand-made values to what a card produces.
 */
#include "club/card/PlayerBase.h"
#include "club/teambuff/TeamBuffUtility.h"
#include "club/teambuff/TermsMatch.h"
#include "tests/club/teambuff/TeamClubFixture.h"

#include <gtest/gtest.h>

namespace TeamBuffTermsTestLocal {

using TeamBuff::EffectTermsInfo;
using TeamBuff::MakeTermsInfo;
using TeamBuff::PlayerInfo;

namespace {

// One row of the matching table: wider goes in as the first argument of IsSatisfy and other as the
// second. The order matters, because a zero in wider leaves that term open, while other stands for
// a concrete card.
struct TermsCase {
    const char* name;
    TeamBuff::TermsInfo wider;
    TeamBuff::TermsInfo other;
    bool satisfied;
};

}  // namespace

// A card passes only if it meets each term that wider names. For example (7, 2, 3, 2019) takes
// both a pitcher and a batter of 2019, since group type 3 compares the year and ignores the role,
// but it refuses 2020.
TEST(TeamBuffTerms, IsSatisfyTestsEveryNamedTerm) {
    // (club, card kind, group type, group id); a card's terms carry its year in the group id.
    const TermsCase cases[] = {
        {"all zero takes everything", MakeTermsInfo(0, 0, 0, 0), MakeTermsInfo(7, 2, 1, 2019), true},
        {"pitcher group takes a pitcher of any year", MakeTermsInfo(7, 2, 1, 1), MakeTermsInfo(7, 2, 1, 2015), true},
        {"pitcher group refuses a batter", MakeTermsInfo(7, 2, 1, 1), MakeTermsInfo(7, 2, 2, 2019), false},
        {"batter group refuses a pitcher", MakeTermsInfo(0, 0, 2, 2), MakeTermsInfo(7, 2, 1, 2019), false},
        {"year group takes pitchers of the year", MakeTermsInfo(7, 2, 3, 2019), MakeTermsInfo(7, 2, 1, 2019), true},
        {"year group takes batters of the year", MakeTermsInfo(7, 2, 3, 2019), MakeTermsInfo(7, 2, 2, 2019), true},
        {"year group refuses another year", MakeTermsInfo(7, 2, 3, 2019), MakeTermsInfo(7, 2, 2, 2020), false},
        {"club named refuses another club", MakeTermsInfo(7, 0, 0, 0), MakeTermsInfo(8, 2, 1, 2019), false},
        {"club below 1 means any club", MakeTermsInfo(-1, 0, 0, 0), MakeTermsInfo(8, 2, 1, 2019), true},
        {"card kind named refuses another kind", MakeTermsInfo(0, 2, 0, 0), MakeTermsInfo(7, 1, 1, 2019), false},
        {"group id below 1001 names no year", MakeTermsInfo(0, 0, 0, 1000), MakeTermsInfo(7, 2, 1, 2019), true},
        {"group type outside the enumeration must match", MakeTermsInfo(0, 0, 5, 0), MakeTermsInfo(7, 2, 1, 2019), false},
    };
    for (const TermsCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TeamBuff::IsSatisfy(c.wider, c.other), c.satisfied);
    }
}

// Unlike plain terms, where group type 0 takes everything, target 0 here refuses everybody. The
// two sample cards differ in club, kind and role, so a result of true for one and false for the
// other shows which term decided. "Target Batter of club 7" misses both: one is a pitcher, the
// other plays for club 8.
TEST(TeamBuffTerms, EffectTermsRefuseTargetNoneAndTakeAllOfTheirClub) {
    const TeamBuff::TermsInfo pitcher7 = MakeTermsInfo(7, 2, 1, 2019);
    const TeamBuff::TermsInfo batter8 = MakeTermsInfo(8, 1, 2, 2021);
    struct Case {
        const char* name;
        EffectTermsInfo effect;
        bool pitcher7;
        bool batter8;
    };
    const Case cases[] = {
        {"target None reaches nobody", EffectTermsInfo(0, 0, 0, 0), false, false},
        {"target Pitcher", EffectTermsInfo(0, 0, 1, 0), true, false},
        {"target Batter", EffectTermsInfo(0, 0, 2, 0), false, true},
        {"target All", EffectTermsInfo(0, 0, 3, 0), true, true},
        {"target All of club 7", EffectTermsInfo(7, 0, 3, 0), true, false},
        {"target Batter of club 7", EffectTermsInfo(7, 0, 2, 0), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.effect.IsSatisfy(pitcher7), c.pitcher7);
        EXPECT_EQ(c.effect.IsSatisfy(batter8), c.batter8);
    }
}

// Ids 1 and 2 stand for themselves and ids from 1001 up are years, giving type 3. What lies
// between or below gives 0, so 1000 is still no year.
TEST(TeamBuffTerms, GroupTypeOfAGroupId) {
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {0, 0}, {3, 0}, {1000, 0}, {1001, 3}, {2019, 3}, {-5, 0}};
    for (const auto& [groupID, type] : cases) {
        SCOPED_TRACE(groupID);
        EXPECT_EQ(TeamBuff::Utility::GetBuffGroupType(groupID), type);
    }
}

class TeamBuffPlayerInfo : public TeamClubFixture {};

// The three pitchers have different main positions, yet each must yield group 1. The group id
// holds the card's year, not the 1 or 2 that a role buff would carry. A null card must still give
// a usable info that is not a pitcher.
TEST_F(TeamBuffPlayerInfo, CardTermsComeFromTheCardAndRelieversArePitchers) {
    struct Case {
        int tid;
        int club, kind, group, year;
    };
    const Case cases[] = {{2001, 7, 2, 1, 2019}, {2002, 7, 2, 1, 2019}, {2003, 7, 2, 1, 2020},
                          {2004, 7, 2, 2, 2019}, {2007, 8, 1, 2, 2021}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tid);
        const PlayerInfo info(Card(c.tid).get());
        EXPECT_EQ((std::vector<int>{info.teamGroupTID, info.cardKind, static_cast<int>(info.groupType), info.groupID}),
                  (std::vector<int>{c.club, c.kind, c.group, c.year}));
    }
    EXPECT_FALSE(PlayerInfo(nullptr).IsPitcher());
}

}  // namespace TeamBuffTermsTestLocal
