/*
 * Checks GameInfo, the match's own record of count, inning, score and play results, together with
 * the mechanism board it reports to. Tests call Start to reset the info, change it through its
 * setters or steps, and compare what info returns with what board() holds. Setters named Set, and
 * the Inc and Dec steps, write to both sides, while the plain lower-case setters change only the
 * match's side. Table-driven tests call Start again for each case because the cases share one info
 * object.
 */
#include "match/state/GameInfo.h"

#include "match/data/SetInfo.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tests/match/state/MatchFixture.h"

#include <vector>

namespace GameInfoTestLocal {

namespace {

using Match::BallCountRule;
using Match::BaseType;
using Match::GameInfo;
using Match::HitResult;
using Match::InningType;
using Match::TurnResult;
namespace Mech = Vesk::Mechanism;

class GameInfoTest : public MatchFixture {
protected:
    void Start(BallCountRule rule = BallCountRule::Normal) {
        Match::SetInfo set;
        set.Reset();
        // Set after Reset, which fills in the defaults and would overwrite the rule.
        set.gameRule = rule;
        info.Reset(set);
    }

    // The count as the match holds it and as the board holds it.
    struct Count {
        // The order is balls, strikes, outs, so Count{3, 2, 0} is a full count with nobody out.
        int balls, strikes, outs;
        // The defaulted comparison lets one EXPECT_EQ check all three numbers together.
        bool operator==(const Count&) const = default;
    };
    Count Held() const { return {info.ballCount(), info.strikeCount(), info.outCount()}; }
    Count OnBoard() { return {board().ballCount, board().strikeCount, board().outCount}; }

    GameInfo info;
};

TEST_F(GameInfoTest, FullCountStartsEveryPlateAppearanceAtThreeAndTwo) {
    Start(BallCountRule::FullCount);
    EXPECT_EQ(Held(), (Count{3, 2, 0}));
    EXPECT_EQ(OnBoard(), (Count{3, 2, 0}));

    info.IncStrikeCount();
    EXPECT_EQ(info.strikeCount(), 3);
    EXPECT_EQ(board().strikeCount, 3);

    info.SetHitResult(HitResult::StrikeOut);
    // The new plate appearance starts again at 3 and 2, not at 0 and 0. Outs stay at 0 even after
    // a strikeout, because ProcessTurnEnd does not count the out itself.
    info.ProcessTurnEnd();
    EXPECT_EQ(Held(), (Count{3, 2, 0}));
    EXPECT_EQ(OnBoard(), (Count{3, 2, 0}));
}

TEST_F(GameInfoTest, StepsStayWithinBoundsAndAlwaysTellTheBoard) {
    Start();
    // More steps than each limit allows: the counts stop at 4 balls, 3 strikes and 3 outs.
    for (int i = 0; i < 5; ++i) info.IncOutCount();
    for (int i = 0; i < 6; ++i) info.IncBallCount();
    for (int i = 0; i < 5; ++i) info.IncStrikeCount();
    EXPECT_EQ(Held(), (Count{4, 3, 3}));

    board().SetOutCount(-7);  // a stale value the next step must overwrite even when clamped
    info.IncOutCount();
    EXPECT_EQ(OnBoard(), (Count{4, 3, 3}));

    // Six steps down from at most 4 would go below zero, so this also covers the lower bound.
    for (int i = 0; i < 6; ++i) {
        info.DecOutCount();
        info.DecBallCount();
        info.DecStrikeCount();
    }
    EXPECT_EQ(Held(), (Count{0, 0, 0}));
    EXPECT_EQ(OnBoard(), (Count{0, 0, 0}));
}

TEST_F(GameInfoTest, PlainSettersLeaveTheBoardAlone) {
    Start();
    // With an argument, these overloads store the value and do not tell the board. Code that needs
    // the board in step has to use SetBallCount and its siblings.
    info.ballCount(2);
    info.strikeCount(1);
    info.outCount(2);
    EXPECT_EQ(OnBoard(), (Count{0, 0, 0}));
}

TEST_F(GameInfoTest, TurnEndClearsTheCountOnlyWhenThePlateAppearanceIsOver) {
    struct Case {
        HitResult result;
        bool next;
    };
    // None, Strike, Ball and Foul keep the batter at the plate. The other results listed here
    // bring up the next one.
    const Case cases[] = {
        {HitResult::None, false},        {HitResult::Strike, false},     {HitResult::Ball, false},
        {HitResult::HitByPitch, true},   {HitResult::Balls, true},       {HitResult::StrikeOut, true},
        {HitResult::FlyOut, true},       {HitResult::BuntOut, true},     {HitResult::SacrificeFly, true},
        {HitResult::SacrificeBunt, true}, {HitResult::GroundBall, true}, {HitResult::GroundDouble, true},
        {HitResult::Homerun, true},      {HitResult::Foul, false},       {HitResult::NotOut, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.result));
        Start();
        info.SetBallCount(2);
        info.SetStrikeCount(2);
        info.SetHitResult(c.result);
        EXPECT_EQ(info.IsNextBatter(), c.next);
        info.ProcessTurnEnd();
        // A pitch result that does not end the appearance leaves 2 and 2 as it was, since
        // ProcessTurnEnd does not add the ball or strike.
        const Count expected = c.next ? Count{0, 0, 0} : Count{2, 2, 0};
        EXPECT_EQ(Held(), expected);
        EXPECT_EQ(OnBoard(), expected);
    }
}

TEST_F(GameInfoTest, ChangeInningClearsTheCountAndMovesTheBoardToTheNextHalf) {
    Start();
    info.SetOutCount(3);
    info.SetBallCount(1);
    info.SetStrikeCount(2);
    // The first change goes from top to bottom within inning 1. The second goes from bottom to top
    // and is the one that raises the inning to 2.
    info.ChangeInning();
    EXPECT_EQ(OnBoard(), (Count{0, 0, 0}));
    EXPECT_EQ(info.inning(), 1);
    EXPECT_EQ(info.inningType(), InningType::Bottom);
    EXPECT_EQ(board().inningType, Mech::InningType::Bottom);

    info.ChangeInning();
    EXPECT_EQ(info.inning(), 2);
    EXPECT_EQ(info.inningType(), InningType::Top);
    EXPECT_EQ(board().inning, 2);
    EXPECT_EQ(board().inningType, Mech::InningType::Top);
}

TEST_F(GameInfoTest, InningSettersGoThroughTheScoreboardLimits) {
    Start();
    info.SetInning(5);
    info.SetInningType(InningType::Bottom);
    // Values out of range are refused, not clamped: after 0 and 13 the inning is still 5, and
    // InningType::Max leaves the half at Bottom.
    info.SetInning(0);
    info.SetInning(13);
    info.SetInningType(InningType::Max);
    EXPECT_EQ(info.inning(), 5);
    EXPECT_EQ(info.inningType(), InningType::Bottom);
    EXPECT_EQ(board().inning, 5);
    EXPECT_EQ(board().inningType, Mech::InningType::Bottom);
}

TEST_F(GameInfoTest, GameEndInEveryHalfAndAtTheLimit) {
    struct Case {
        const char* name;
        int inning;
        InningType half;
        int away, home, outs;
        bool end;
    };
    // With the default end inning of 9 and limit of 12, a home lead ends the game after the top of
    // the 9th, or at any out count in the bottom. An away lead needs three outs in the bottom
    // half. A tie ends only with the third out of the bottom of the 12th, so the same tie in the
    // 11th plays on.
    const Case cases[] = {
        {"before the end inning, home ahead", 8, InningType::Bottom, 0, 3, 3, false},
        {"top 9th, home ahead, two outs", 9, InningType::Top, 1, 2, 2, false},
        {"top 9th, home ahead, three outs", 9, InningType::Top, 1, 2, 3, true},
        {"top 9th, away ahead, three outs", 9, InningType::Top, 2, 1, 3, false},
        {"bottom 9th walk-off, no out", 9, InningType::Bottom, 1, 2, 0, true},
        {"bottom 10th walk-off, one out", 10, InningType::Bottom, 3, 4, 1, true},
        {"bottom 9th, away ahead, two outs", 9, InningType::Bottom, 2, 1, 2, false},
        {"bottom 9th, away ahead, three outs", 9, InningType::Bottom, 2, 1, 3, true},
        {"bottom 9th tied, three outs", 9, InningType::Bottom, 1, 1, 3, false},
        {"bottom 11th tied, three outs", 11, InningType::Bottom, 1, 1, 3, false},
        {"bottom 12th tied, three outs", 12, InningType::Bottom, 1, 1, 3, true},
        {"bottom 12th tied, two outs", 12, InningType::Bottom, 1, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        info.SetInning(c.inning);
        // Naming the half credits that side whatever half is current, so the scores can be set
        // before SetInningType.
        info.AddScore(c.away, InningType::Top);
        info.AddScore(c.home, InningType::Bottom);
        info.SetInningType(c.half);
        info.SetOutCount(c.outs);
        EXPECT_EQ(info.IsGameEnd(), c.end);
    }
}

TEST_F(GameInfoTest, AddScoreWithMaxScoresForTheBattingSide) {
    Start();
    info.SetInning(3);
    // Max stands for the side now batting: the 2 runs go to the away team in the top half, and the
    // 1 run below goes to the home team after the switch.
    info.AddScore(2, InningType::Max);
    info.SetInningType(InningType::Bottom);
    info.AddScore(1, InningType::Max);
    EXPECT_EQ(info.awayScore(), 2);
    EXPECT_EQ(info.homeScore(), 1);
    // Counts the current half only, so it is 1 and not the 3 runs of the whole inning.
    EXPECT_EQ(info.inningScore(), 1);
    // The entry {3, 2} is inning 3 with 2 runs.
    EXPECT_EQ(info.gameScore()->awayInningScore().scores,
              (std::vector<Match::ScoreInfo::InningScore>{{3, 2}}));
}

TEST_F(GameInfoTest, StealBasesMapToTheBoardStealsAndOthersAreIgnored) {
    Start();
    // The base names where the runner is going. There is no steal of first, so Base_1 and Max set
    // nothing.
    info.SetStealBase(BaseType::Base_1, true, 9.0f);
    info.SetStealBase(BaseType::Max, true, 9.0f);
    EXPECT_FALSE(info.isSteal());

    // Base_2 becomes the steal from first to second and Base_H the one from third to home. The
    // middle steal stays false with a delay of 0.
    info.SetStealBase(BaseType::Base_2, true, 0.25f);
    info.SetStealBase(BaseType::Base_H, true, 0.5f);
    EXPECT_TRUE(info.isSteal());
    EXPECT_EQ((std::vector<bool>{info.steal1Bto2B(), info.steal2Bto3B(), info.steal3BtoHB()}),
              (std::vector<bool>{true, false, true}));
    EXPECT_EQ((std::vector<float>{board().GetStealDelayTime(Mech::StealType::Base1ToBase2),
                                  board().GetStealDelayTime(Mech::StealType::Base2ToBase3),
                                  board().GetStealDelayTime(Mech::StealType::Base3ToBaseH)}),
              (std::vector<float>{0.25f, 0.0f, 0.5f}));
    EXPECT_EQ(info.stealDelayTime3BtoHB(), 0.5f);
}

TEST_F(GameInfoTest, OverLeadBasesMapToTheRunners) {
    Start();
    info.SetOverLeadBase(BaseType::None, true);
    info.SetOverLeadBase(BaseType::Base_H, true);
    // Here the base is the one the runner is standing on, unlike SetStealBase, so Base_2 marks the
    // runner on second. None and Base_H have no such runner and are ignored.
    info.SetOverLeadBase(BaseType::Base_2, true);
    EXPECT_EQ((std::vector<bool>{info.isOverLead1B(), info.isOverLead2B(), info.isOverLead3B()}),
              (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(board().GetIsOverLead(Vesk::Mechanism::E_PLAYER_POSITION::ePP_RUNNER_2B));
}

TEST_F(GameInfoTest, IsHitBySwingKind) {
    using S = Mech::batter_swing;
    struct Case {
        S swing;
        bool foul, hit;
    };
    // The foul flag decides only for miss and miss_out, which count as a hit when it is true. The
    // hit swings, foul, bunt_swing and bunt_foul count even without it, while none, bunt_miss,
    // bunt_out and total do not count even with it.
    const Case cases[] = {
        {S::none, true, false},        {S::hit_normal, false, true},  {S::hit_power, false, true},
        {S::hit_homerun_1, false, true}, {S::hit_homerun_2, false, true}, {S::miss, false, false},
        {S::miss, true, true},         {S::miss_out, true, true},     {S::miss_out, false, false},
        {S::foul, false, true},        {S::bunt_swing, false, true},  {S::bunt_foul, false, true},
        {S::bunt_miss, true, false},   {S::bunt_out, true, false},    {S::total, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.swing));
        EXPECT_EQ(GameInfo::IsHit(static_cast<int>(c.swing), c.foul), c.hit);
    }
}

TEST_F(GameInfoTest, HoldCountStartsAtThePickOffLimitAndStopsAtZero) {
    // Supplies a pick-off limit of 2, which ResetHoldCount picks up, so the table has to be loaded
    // before that call.
    Provide("DefaultPitcher", RuleText(DefaultPitcherTBL::Count,
                                       {{static_cast<int>(DefaultPitcherData::PitchingPickOffLimit), 2.0f}}));
    Load(DefaultPitcherTBL::Inst());
    Start();
    info.ResetHoldCount();
    std::vector<bool> available;
    // Availability is read before each decrement: 2 left, 1 left, then 0. The third decrement must
    // leave the count at 0 rather than take it to -1.
    for (int i = 0; i < 3; ++i) {
        available.push_back(info.CheckAvailableHold());
        info.DecHoldCount();
    }
    EXPECT_EQ(available, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(info.remainHoldCount(), 0);
}

TEST_F(GameInfoTest, PitchingLogTakesTheCurrentHitResult) {
    Start();
    info.SetHitResult(HitResult::Strike);
    // The entry is stamped with the hit result held at this moment, so SetHitResult has to come
    // first. Changing the result later does not alter earlier entries.
    info.AddPitchingData(0.1f, 0.5f);
    info.SetHitResult(HitResult::Foul);
    info.AddPitchingData(-0.2f, 0.9f);
    EXPECT_EQ(info.listPitching(), (std::vector<Match::PitchingData>{{HitResult::Strike, {0.1f, 0.5f}},
                                                                     {HitResult::Foul, {-0.2f, 0.9f}}}));
    info.ClearPitchingData();
    EXPECT_TRUE(info.listPitching().empty());
}

TEST_F(GameInfoTest, RecordsReachTheBoardAndResetResultClearsThem) {
    Start();
    Match::PitchInfo pitch;
    pitch.ballReachTime = 0.42f;
    info.SetPitchInfo(pitch);
    Match::HitInfo hit;
    hit.active = true;
    hit.hitPos = {0.1f, 0.8f, 0.3f};
    hit.LHValue = 25.0f;
    hit.LRValue = -12.0f;
    hit.hitForce = 150.0f;
    info.SetHitInfo(hit);
    Match::WildPitchInfo wild;
    wild.active = true;
    wild.pos = {0.0f, 0.1f, -0.5f};
    wild.lh = 5.0f;
    wild.lr = 30.0f;
    wild.power = 8.0f;
    info.SetWildPitchInfo(wild);
    // The swing and the strike zone area are passed as plain integers and reach the board as their
    // enum values.
    info.SetSwingMotion(static_cast<int>(Mech::batter_swing::hit_power),
                        static_cast<int>(Mech::strikezoneArea::top_left));
    info.SetFoul(true);
    info.SetHitByPitch(true);
    info.SetBuntReady(true);
    info.SetHitDistance(61.0f);
    info.SetHitResult(HitResult::FlyOut);
    info.SetTurnResult(TurnResult::Out);

    EXPECT_EQ(board().pitchBallReachTime, 0.42f);
    // The active flag of the hit record is what turns up as isHit on the board.
    EXPECT_TRUE(board().isHit);
    EXPECT_EQ(board().hitPos, hit.hitPos);
    EXPECT_EQ((std::vector<float>{board().LHValue, board().LRValue, board().hitForce}),
              (std::vector<float>{25.0f, -12.0f, 150.0f}));
    EXPECT_EQ(board().wildPitchStartPos, wild.pos);
    EXPECT_EQ((std::vector<float>{board().wildPitchLHDegeree, board().wildPitchLRDegeree, board().wildPitchPower}),
              (std::vector<float>{5.0f, 30.0f, 8.0f}));
    EXPECT_EQ(board().swingType, Mech::batter_swing::hit_power);
    EXPECT_EQ(board().strikezoneType, Mech::strikezoneArea::top_left);
    EXPECT_TRUE(info.isFoul() && info.isHitByPitch() && info.isBuntReady() && info.isHit());
    EXPECT_EQ(info.impactDistance(), 61.0f);
    EXPECT_EQ(board().turnResult, Mech::TurnResult::Out);

    // Clears both the records and the flags, so nothing of one pitch is left on the board for the
    // next.
    info.ResetResult();
    EXPECT_EQ(board().pitchBallReachTime, 0.0f);
    EXPECT_FALSE(board().isHit || board().isFoul || board().isHitByPitch || board().isBuntReady);
    EXPECT_EQ(board().hitForce, 0.0f);
    EXPECT_EQ(board().wildPitchPower, 0.0f);
    EXPECT_EQ(board().impactDistance, 0.0f);
    EXPECT_EQ(board().swingType, Mech::batter_swing::none);
    EXPECT_EQ(board().strikezoneType, Mech::strikezoneArea::none);
    EXPECT_EQ(board().hitResult, Mech::HitResult::None);
    // The empty value differs by type: the turn result, hold base and pitch release go back to
    // Max, while the hit result goes back to None.
    EXPECT_EQ(board().turnResult, Mech::TurnResult::Max);
    EXPECT_EQ(info.holdBase(), BaseType::Max);
    EXPECT_FALSE(info.isWildPitch());
    EXPECT_EQ(info.pitchRelease(), Match::PitchRelease::Max);
    // The pitch position returns to the middle of the strike zone, taking its x and y, and not to
    // the origin.
    const Engine::Vector3 center = board().strikeZoneCenter;
    EXPECT_EQ(info.pitchPos(), (Engine::Vector2{center.x, center.y}));
}

TEST_F(GameInfoTest, ResetCopiesTheRulesAndStartsTheScoreboard) {
    Match::SetInfo set;
    set.Reset();
    set.isWithDH = false;
    set.isTieBreak = true;
    set.weatherTID = 3;
    set.startInning = 2;
    // Set before Reset and still true afterwards: Reset does not clear this flag.
    info.isAllStar = true;
    info.Reset(set);
    EXPECT_FALSE(info.isWithDH);
    EXPECT_TRUE(info.isTieBreaking);
    EXPECT_TRUE(info.isAllStar);
    EXPECT_EQ(info.weatherTID, 3);
    // The start inning comes from the SetInfo, while the end inning of 9 and the limit of 12 are
    // its defaults.
    EXPECT_EQ((std::vector<int>{info.inning(), info.endInning(), info.inningLimit()}), (std::vector<int>{2, 9, 12}));
    EXPECT_EQ(board().inning, 2);
    EXPECT_EQ(info.matchStatus, Match::MatchStatus::Max);
    EXPECT_FALSE(info.mainClient());
}

}  // namespace

}  // namespace GameInfoTestLocal
