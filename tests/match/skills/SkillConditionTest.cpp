/*
 * Checks how SkillCondition decides whether a skill may take effect, from the bare comparison of
 * two numbers, through single condition rows read against a running match, up to whole lists of
 * rows reached through a skill. The match state comes from two places: the game manager holds
 * inning, score and count, while the link supplies the players standing on the field and their
 * records. The match must be started and positions taken before a row is evaluated, because the
 * rows ask for the current batter, pitcher and runners. Expected answers are written out by hand
 * in tables, so a changed rule shows up as one named row.
 */
#include "match/skills/SkillCondition.h"

#include "base/EnumNames.h"
#include "match/skills/SkillInfo.h"
#include "tests/match/skills/SkillTestSupport.h"

#include <set>

namespace SkillConditionTestLocal {

namespace {

using namespace SkillTest;
using Match::Player;
using Match::SkillCondition;
using S = Skill::SituationType;
using Sym = Skill::SituationSymbolType;

// Rows made here share the first field, 1, so the tests vary only type, value and symbol.
SkillConditionData Row(S type, int value, Sym symbol) { return {1, type, value, symbol}; }

TEST(SkillConditionSymbol, ComparesWithEqualityIncluded) {
    struct Case {
        Sym symbol;
        std::vector<bool> holdsFor0To3;
    };
    // Each list gives the answers for x = 0, 1, 2 and 3 against a row value of 2. Over therefore
    // means x >= 2 and Under means x <= 2, with x on the left and the row value on the right. None
    // and a number outside the enum fail for every x instead of passing by default.
    const Case cases[] = {
        {Sym::Equal, {false, false, true, false}},  {Sym::Over, {false, false, true, true}},
        {Sym::Under, {true, true, true, false}},    {Sym::UnEqual, {true, true, false, true}},
        {Sym::None, {false, false, false, false}},  {static_cast<Sym>(5), {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.symbol));
        std::vector<bool> got;
        for (int x = 0; x <= 3; ++x) got.push_back(SkillCondition::IsSatisfy_SituationSymbol(Row(S::eSituation_Inning, 2, c.symbol), x));
        EXPECT_EQ(got, c.holdsFor0To3);
    }
}

// Third inning, top; the user's away club leads 4 to 2; two outs, one strike, three balls;
// runners on first and third. Away batters bat left-left; the home starter throws left.
class SkillConditionTest : public SkillFixture {
protected:
    // Starting the match and taking positions come first, since batter() and pitcher() are used as
    // record keys further down.
    void SetUp() override {
        SkillFixture::SetUp();
        StartMatch();
        TakePositions();
        // This away pitcher gets no role on the field, so the home pitcher stays the one on the
        // mound. He serves as the holder AwayP in the big table.
        Bind(away(14), Role::ePP_NONE);
        info().SetInning(3);
        info().AddScore(4, Match::InningType::Top);
        info().AddScore(2, Match::InningType::Bottom);
        info().outCount(2);
        info().strikeCount(1);
        info().ballCount(3);
        link.standing[Role::ePP_RUNNER_1B] = away(5);
        link.standing[Role::ePP_RUNNER_3B] = away(6);
        // The fractions are chosen so that the place of the truncation shows. Outs are at-bats
        // minus hits: truncated one by one, 5.7 and 2.99 give 5 - 2 = 3, while truncating the
        // difference 2.71 would give 2.
        const std::pair<Code, float> batterRec[] = {{Code::B_StrikeOut, 1.9f}, {Code::B_Balls, 2.5f}, {Code::B_BallD, 1.5f},
                                                   {Code::B_HIT, 2.99f},     {Code::B_Hit2, 1.0f},  {Code::B_Hit3, 0.4f},
                                                   {Code::B_Homerun, 1.2f},  {Code::B_AB, 5.7f},  {Code::B_Bat, 6.0f}};
        // Records are keyed by player and code together, so the pitcher has no batting hits of his
        // own and reads 0 there, even while the batter has some.
        for (const auto& [code, value] : batterRec) link.records[{batter(), code}] = value;
        // The walk total is again a sum of truncated parts: 2.8 and 0.9 give 2 + 0 = 2, where
        // truncating the sum 3.7 would give 3.
        const std::pair<Code, float> pitcherRec[] = {{Code::P_PStrikeOut, 7.2f}, {Code::P_Balls, 2.8f}, {Code::P_BallD, 0.9f},
                                                    {Code::P_PHit, 4.0f},       {Code::P_PHomerun, 1.0f},
                                                    {Code::P_OpponentBat, 15.5f}};
        for (const auto& [code, value] : pitcherRec) link.records[{pitcher(), code}] = value;
    }

    // The condition is built anew on each call from the live manager and link, so a test may
    // change the count, the runners or the records between two calls.
    bool Holds(const Player* holder, S type, int value, Sym symbol) const {
        const SkillCondition condition(&gameMgr, &link);
        return condition.IsSatisfySituation(holder, Row(type, value, symbol));
    }
};

// The type decides whose data is read. Types ending in ToBatter or ToPitcher without the My prefix
// read the man at the plate or on the mound, whoever holds the skill; the My variants of these
// read the holder himself. So StrikeOutToBatter holds with the pitcher as holder, while
// MyHitToBatter with the value 2 holds for the batter and fails for the pitcher.
TEST_F(SkillConditionTest, EverySituationTypeAgainstTheLiveMatch) {
    // The values index holders[] below, so both lists must keep the same order.
    enum Who { Bat, Pit, DH, SS, AwayP };
    struct Case {
        S type;
        int value;
        // Yes-or-no types such as WhenAttack are given None here and can still hold. Since None
        // fails every numeric comparison, these types must be answered without going through the
        // symbol.
        Sym symbol;
        // Team types ignore the holder's side: TeamOfMyTeam gives 5 for the home pitcher too,
        // because the user owns the away club. Handedness of the holder depends on his job: the
        // home shortstop is neither a left nor a right pitcher, so both questions fail for him.
        Who who;
        bool holds;
    };
    // PositionNumber and BatterCount count differently: the same batter is 0 in the first and 1 in
    // the second. The last three rows use a type or a symbol outside the enums, and each must
    // simply not hold.
    const Case cases[] = {
        {S::eSituation_Inning, 3, Sym::Equal, Bat, true},
        {S::eSituation_Inning, 4, Sym::Over, Bat, false},
        {S::eSituation_IsWinMyTeam, 0, Sym::None, Bat, true},
        {S::eSituation_IsWinMyTeam, 0, Sym::None, Pit, true},  // the computer side's skill reads the user's score
        {S::eSituation_IsDrawMyTeam, 0, Sym::None, Bat, false},
        {S::eSituation_IsLoseMyTeam, 0, Sym::None, Bat, false},
        {S::eSituation_ScoreCount, 2, Sym::Equal, Bat, true},
        {S::eSituation_GetPointMyTeam, 4, Sym::Equal, Bat, true},
        {S::eSituation_GetPointOtherTeam, 2, Sym::Under, Pit, true},
        {S::eSituation_WhenAttack, 0, Sym::None, Pit, true},
        {S::eSituation_WhenDefense, 0, Sym::None, Bat, false},
        {S::eSituation_Runner, 2, Sym::Equal, Bat, true},
        {S::eSituation_Base, 1, Sym::Equal, Bat, true},
        {S::eSituation_Base, 2, Sym::Equal, Bat, false},
        {S::eSituation_Base, 2, Sym::UnEqual, Bat, true},
        {S::eSituation_Base, 3, Sym::Over, Bat, true},
        {S::eSituation_Base, 2, Sym::Over, Bat, false},
        {S::eSituation_Base, 1, Sym::Under, Bat, true},
        {S::eSituation_Base, 2, Sym::Under, Bat, false},
        {S::eSituation_Base, 4, Sym::UnEqual, Bat, false},
        {S::eSituation_Base, 1, Sym::None, Bat, false},
        {S::eSituation_PositionNumber, 0, Sym::Equal, Bat, true},
        {S::eSituation_PositionNumber, 14, Sym::Equal, Pit, true},
        {S::eSituation_IsInfielder, 0, Sym::None, Bat, true},
        {S::eSituation_IsInfielder, 0, Sym::None, DH, true},
        {S::eSituation_IsOutfielder, 0, Sym::None, Bat, false},
        {S::eSituation_IsOutfielder, 0, Sym::None, DH, true},
        {S::eSituation_OutCount, 2, Sym::Equal, Bat, true},
        {S::eSituation_StrikeCount, 1, Sym::Equal, Bat, true},
        {S::eSituation_BallCount, 3, Sym::Over, Bat, true},
        {S::eSituation_StrikeOutToBatter, 1, Sym::Equal, Pit, true},
        {S::eSituation_StrikeOutToPitcher, 7, Sym::Equal, Bat, true},
        {S::eSituation_FourBallToBatter, 3, Sym::Equal, Pit, true},  // 2.5 and 1.5 truncate to 2 + 1
        {S::eSituation_FourBallToPitcher, 2, Sym::Equal, Bat, true},
        {S::eSituation_HitToBatter, 2, Sym::Equal, Bat, true},
        {S::eSituation_HitToPitcher, 4, Sym::Equal, Bat, true},
        {S::eSituation_TwoBaseHitToBatter, 1, Sym::Equal, Bat, true},
        {S::eSituation_ThreeBaseHitToBatter, 0, Sym::Equal, Bat, true},
        {S::eSituation_HomerunToBaatter, 1, Sym::Equal, Bat, true},
        {S::eSituation_HomerunToPitcher, 1, Sym::Equal, Bat, true},
        {S::eSituation_OutCountToBatter, 3, Sym::Equal, Bat, true},  // 5 - 2
        {S::eSituation_IsLeftPitcher, 0, Sym::None, Bat, true},
        {S::eSituation_IsRightPitcher, 0, Sym::None, Bat, false},
        {S::eSituation_IsLeftBatter, 0, Sym::None, Pit, false},
        {S::eSituation_IsRightBatter, 0, Sym::None, Pit, true},
        {S::eSituation_BatterCount, 1, Sym::Equal, Bat, true},
        {S::eSituation_BatterCount, 15, Sym::Equal, Pit, false},  // not at bat
        {S::eSituation_TeamOfMyTeam, 5, Sym::Equal, Pit, true},
        {S::eSituation_TeamOfMyTeam, 5, Sym::UnEqual, Bat, false},
        {S::eSituation_TeamOfMyTeam, 5, Sym::Over, Bat, false},
        {S::eSituation_TeamOfOtherTeam, 7, Sym::Equal, Bat, true},
        {S::eSituation_TeamOfOtherTeam, 7, Sym::UnEqual, Bat, false},
        {S::eSituation_StartBatterCount, 0, Sym::Over, Bat, false},
        {S::eSituation_InningStartPH, 0, Sym::Equal, Bat, false},
        {S::eSituation_InningStartPH, 0, Sym::UnEqual, Bat, true},
        {S::eSituation_InningStartPH, 0, Sym::UnEqual, Pit, false},
        {S::eSituation_IsPennantRace, 0, Sym::Over, Bat, false},
        {S::eSituation_IsPostSeason, 0, Sym::Over, Bat, false},
        {S::eSituation_PlayerYearBatter, 2021, Sym::Equal, Pit, true},
        {S::eSituation_PlayerYearPitcher, 2019, Sym::Equal, Bat, true},
        {S::eSituation_BatterPACount, 6, Sym::Equal, Bat, true},
        {S::eSituation_PitcherPACount, 15, Sym::Equal, Bat, true},
        {S::eSituation_InningTopStart, 0, Sym::None, Bat, true},
        {S::eSituation_InningBottomStart, 0, Sym::None, Bat, false},
        {S::eSituation_IsCurrBatter, 0, Sym::Equal, Bat, true},
        {S::eSituation_IsCurrBatter, 0, Sym::UnEqual, Bat, false},
        {S::eSituation_IsCurrBatter, 0, Sym::UnEqual, Pit, true},
        {S::eSituation_IsCurrBatter, 0, Sym::Over, Bat, false},
        {S::eSituation_IsCurrPitcher, 0, Sym::Equal, Pit, false},  // the pitcher on the mound is not the one compared
        {S::eSituation_IsCurrPitcher, 0, Sym::Equal, AwayP, true},
        {S::eSituation_MyStrikeOutToBatter, 1, Sym::Equal, Bat, true},
        {S::eSituation_MyStrikeOutToPithcer, 7, Sym::Equal, Pit, true},
        {S::eSituation_MyFourBallToBatter, 3, Sym::Equal, Bat, true},
        {S::eSituation_MyFourBallToPithcer, 2, Sym::Equal, Pit, true},
        {S::eSituation_MyHitToBatter, 2, Sym::Equal, Bat, true},
        {S::eSituation_MyHitToBatter, 2, Sym::Equal, Pit, false},  // his own record, not the batter's
        {S::eSituation_MyHitToPithcer, 4, Sym::Equal, Pit, true},
        {S::eSituation_MyTwoBaseHitToBatter, 1, Sym::Equal, Bat, true},
        {S::eSituation_MyThreeBaseHitToBatter, 0, Sym::Equal, Bat, true},
        {S::eSituation_MyHomerunToBatter, 1, Sym::Equal, Bat, true},
        {S::eSituation_MyHomerunToPitcher, 1, Sym::Equal, Pit, true},
        {S::eSituation_MyOutCountToBatter, 3, Sym::Equal, Bat, true},
        {S::eSituation_MyIsLeftPitcher, 0, Sym::None, Pit, true},
        {S::eSituation_MyIsLeftPitcher, 0, Sym::None, SS, false},
        {S::eSituation_MyIsRightPitcher, 0, Sym::None, SS, false},
        {S::eSituation_MyIsRightPitcher, 0, Sym::None, Pit, false},
        {S::eSituation_MyIsLeftBatter, 0, Sym::None, Bat, false},
        {S::eSituation_MyIsRightBatter, 0, Sym::None, Bat, true},
        {S::eSituation_MyIsRightBatter, 0, Sym::None, Pit, false},
        {static_cast<S>(0), 0, Sym::Equal, Bat, false},
        {static_cast<S>(63), 0, Sym::Equal, Bat, false},
        {S::eSituation_Inning, 3, static_cast<Sym>(7), Bat, false},
    };
    const Player* holders[] = {batter(), pitcher(), away(8), home(4), away(14)};
    std::set<S> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " " + EnumName(c.symbol) + " " + std::to_string(c.value) + " holder " +
                     std::to_string(c.who));
        EXPECT_EQ(Holds(holders[c.who], c.type, c.value, c.symbol), c.holds);
        covered.insert(c.type);
    }
    // A situation type added to the enum without a row in the table fails here. The two
    // out-of-range types in the set do no harm, because only real enum values are looked up.
    for (S type : EnumValues<S>()) EXPECT_TRUE(covered.count(type)) << EnumName(type);
}

// Equal asks for a runner on the given base and UnEqual for that base to be empty. Over asks for
// runners on every base from the given one up to third, Under for runners on every base from first
// up to the given one. Bases outside the range asked for don't matter.
TEST_F(SkillConditionTest, BaseOccupancyBySymbol) {
    struct Case {
        std::vector<Role> occupied;
        Sym symbol;
        int base;
        bool holds;
    };
    const Role B1 = Role::ePP_RUNNER_1B, B2 = Role::ePP_RUNNER_2B, B3 = Role::ePP_RUNNER_3B;
    // With runners on first and third, Over 2 fails because second is empty, and with second and
    // third taken Over 1 fails because first is empty. Base 0 is no base, so Equal 0 fails even
    // with the bases full; in the big table UnEqual 4 fails too, although nobody can stand there.
    const Case cases[] = {
        {{B2, B3}, Sym::Over, 2, true},      {{B1, B2, B3}, Sym::Over, 2, true}, {{B1, B3}, Sym::Over, 2, false},
        {{B1, B2, B3}, Sym::Over, 1, true},  {{B2, B3}, Sym::Over, 1, false},    {{B1, B2}, Sym::Under, 2, true},
        {{B2}, Sym::Under, 2, false},        {{B1, B2, B3}, Sym::Under, 3, true}, {{B1, B2}, Sym::Under, 3, false},
        {{}, Sym::UnEqual, 3, true},         {{B3}, Sym::Equal, 3, true},        {{B1, B2, B3}, Sym::Equal, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.symbol) + " " + std::to_string(c.base) + " with " + std::to_string(c.occupied.size()));
        // SetUp leaves runners on first and third, so they have to go before each case sets its
        // own.
        link.standing.clear();
        // Different roles give different indexes, so no player stands on two bases at once.
        for (Role r : c.occupied) link.standing[r] = away(static_cast<int>(r) - 6);
        EXPECT_EQ(Holds(batter(), S::eSituation_Base, c.base, c.symbol), c.holds);
    }
    // Runner compares the number of occupied bases, so empty bases read as 0 and match Equal 0
    // instead of failing.
    link.standing.clear();
    EXPECT_TRUE(Holds(batter(), S::eSituation_Runner, 0, Sym::Equal));
}

TEST_F(SkillConditionTest, RecordValuesTruncateTowardZero) {
    struct Case {
        float value;
        int readAs;
    };
    // -1.7 reads as -1, where rounding down would give -2. 1e12 doesn't fit an int, and converting
    // such a float directly is undefined in C++; it is expected to read as 0.
    const Case cases[] = {{2.99f, 2}, {-1.7f, -1}, {0.5f, 0}, {1e12f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        link.records[{batter(), Code::B_Homerun}] = c.value;
        EXPECT_TRUE(Holds(batter(), S::eSituation_MyHomerunToBatter, c.readAs, Sym::Equal));
    }
    link.records.clear();  // a missing record reads 0
    // The outs are a difference of two records, and with both missing it is 0 - 0.
    EXPECT_TRUE(Holds(batter(), S::eSituation_MyOutCountToBatter, 0, Sym::Equal));
}

// No match is started in advance here, because the tests must first choose the user's side or load
// their own skill tables.
class SkillConditionMyTeamTest : public SkillFixture {};

// The batter belongs to the away club and the pitcher to the home club, yet both must get the same
// answers. With the home club as the user's, four away runs in the top half mean that "my team" is
// losing, has conceded 4 and is in the field, whichever of the two holds the skill.
TEST_F(SkillConditionMyTeamTest, MyTeamIsTheUsersTeamForBothSides) {
    StartMatch(/*awayIsMine=*/false);
    TakePositions();
    info().AddScore(4, Match::InningType::Top);
    const SkillCondition condition(&gameMgr, &link);
    for (const Player* holder : {batter(), pitcher()}) {
        SCOPED_TRACE(holder->cardTID());
        EXPECT_TRUE(condition.IsSatisfySituation(holder, Row(S::eSituation_IsLoseMyTeam, 0, Sym::None)));
        EXPECT_TRUE(condition.IsSatisfySituation(holder, Row(S::eSituation_GetPointOtherTeam, 4, Sym::Equal)));
        EXPECT_TRUE(condition.IsSatisfySituation(holder, Row(S::eSituation_WhenDefense, 0, Sym::None)));
        EXPECT_TRUE(condition.IsSatisfySituation(holder, Row(S::eSituation_TeamOfMyTeam, 7, Sym::Equal)));
    }
}

TEST_F(SkillConditionMyTeamTest, ConditionListHoldsOnlyWhenEveryRowHolds) {
    // Skill 9001 points to condition 901, which has two rows that must both hold; 9002 points to
    // 902 with one row; 9003 points to 999, which has no row at all. The tables are loaded before
    // the match starts.
    LoadSkills(SkillRow(9001, 901, 0, 0, 0) + SkillRow(9002, 902, 0, 0, 0) + SkillRow(9003, 999, 0, 0, 0),
               "901,46,0,1\n901,15,2,1\n902,8,0,0\n", "");
    StartMatch();
    TakePositions();
    // One condition object serves the whole test and still notices the outs going from 2 to 1, so
    // it must read the match on each call and not keep a snapshot.
    const SkillCondition condition(&gameMgr, &link);
    const Match::SkillInfo batterTwoOuts(SkillListTBL::GetData(9001, 1));
    const Match::SkillInfo attack(SkillListTBL::GetData(9002, 1));
    const Match::SkillInfo missing(SkillListTBL::GetData(9003, 1));
    const Match::SkillInfo noRow(nullptr);

    info().outCount(2);
    EXPECT_TRUE(condition.IsSatisfySituation(batter(), &batterTwoOuts));
    EXPECT_FALSE(condition.IsSatisfySituation(pitcher(), &batterTwoOuts));  // the first row fails
    info().outCount(1);
    EXPECT_FALSE(condition.IsSatisfySituation(batter(), &batterTwoOuts));
    EXPECT_TRUE(condition.IsSatisfySituation(batter(), &attack));
    // A list without rows holds, since no row can fail. That differs from a condition id that
    // isn't in the table, which fails below and logs an error.
    EXPECT_TRUE(condition.IsSatisfySituation(batter(), SkillConditionListData{}));

    // The capture has to exist before the call that logs the error.
    Engine::LogCapture log;
    EXPECT_FALSE(condition.IsSatisfySituation(batter(), &missing));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "conditionID(999) is not exists!"));
    EXPECT_FALSE(condition.IsSatisfySituation(batter(), &noRow));
    EXPECT_FALSE(condition.IsSatisfySituation(nullptr, &attack));
    // The cast names the overload that takes a skill pointer. A skill without a table row, a
    // missing holder and a missing skill all answer false instead of crashing.
    EXPECT_FALSE(condition.IsSatisfySituation(batter(), static_cast<const Match::SkillInfo*>(nullptr)));
}

}  // namespace

}  // namespace SkillConditionTestLocal
