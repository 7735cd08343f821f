/*
 * Models a hit as two launch angles and a force, computed from where and when the bat met the
 * ball. CalcHitInfo runs the steps in a fixed order: vertical and horizontal angle, foul and
 * over-the-top adjustments, force, then slice, because each later step reads the results of the
 * earlier ones. The force is one base value multiplied by independent scale factors for timing,
 * contact point, angle, pitch location and pitcher against batter. The tuning numbers come from
 * the rule tables, and the pitch and its release come from GameInfo.
 */
#include "match/acts/Batting.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "match/acts/ActPlayerStats.h"
#include "match/acts/RuleShorthands.h"
#include "match/hub/MatchUtility.h"
#include "match/state/GameInfo.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "tables/GameGlobal.h"
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/AddPitcherTBL.h"
#include "tables/rules/CorrectionStatValueTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"

#include <algorithm>
#include <cmath>

namespace Match {

namespace {

using Engine::Vector2;
using Engine::Vector3;
using A = AddBatterData;
using D = DefaultBatterData;
namespace Stats = ActPlayerStats;

using Rules::AB;
using Rules::AP;
using Rules::DB;
using Rules::DC;
using Rules::DP;
using Rules::L;
using Rules::Lerp;
using Rules::Ratio;

}  // namespace

// A scripted hit replaces the whole calculation. Otherwise offset is the distance of the contact
// from the sweet spot, t the timing from -1 (pull) to +1 (push), and isFixedHit selects the hit
// zone's tables and size instead of the cut zone's.
HitInfo GameAct::Batting::CalcHitInfo(const Player* hitter, Vector3 hitPos, Vector2 offset, float t, bool isFixedHit,
                                      bool isFoulHit) const {
    const bool isLeft = Stats::IsLeftBatter(hitter);
    if (std::optional<HitInfo> forced = GetHitInfoByGameForce(true, isLeft)) return *forced;
    HitInfo info;
    info.active = true;
    info.hitPos = hitPos;
    info.LHValue = CalcHitLHAngle(hitter, offset.y, isFixedHit);
    info.LRValue = CalcHitLRAngle(hitter, offset.x, t, isFixedHit);
    // Needs both angles in place, since the foul adjustment looks at the sign of LRValue and then
    // replaces one of the two.
    if (isFoulHit) AdjustHitAngleByFoul(info);
    AdjustHitAngle(info);
    // The force depends on LHValue, so it must follow the foul adjustment, which can change that
    // angle. The slice in turn needs the final force.
    info.hitForce = CalcHitForce(hitter, pitcher(), {hitPos.x, hitPos.y}, offset, t, isFixedHit, info.LHValue);
    info.hitSlice = true;
    info.sliceAngle = BallPhysicsUtil::CalculateHitBallSliceValue(info.LHValue, info.LRValue, info.hitForce, isLeft);
    info.slicePoint = BallPhysicsUtil::CalculateHitBallSliceTimeRate(info.hitForce);
    return info;
}

// Blends from the sweet-spot angle towards an edge angle. The sign of the offset picks the down or
// up edge and its size gives the weight.
float GameAct::Batting::CalcHitLHAngle(const Player* hitter, float offsetY, bool isFixedHit) {
    const float c = Stats::Stat(hitter, PlayerStat::B_Contact);
    // The offset is doubled because it is measured from the centre while the table holds the full
    // height: -0.1 in a zone 0.4 high gives -0.5, halfway to the down angle.
    const float d = Ratio(2.0f * offsetY, DB(isFixedHit ? D::HitZoneHeight : D::CutZoneHeight));
    float pair = 0.0f;
    if (isFixedHit) {
        pair = d < 0.0f ? DB(D::HitBallVAngleSpotHeightDown) + L(AB(A::Add_HitBallVAngleSpotHeightDown_Min),
                                                                 AB(A::Add_HitBallVAngleSpotHeightDown_Max), c)
                        : DB(D::HitBallVAngleSpotHeightUp) + L(AB(A::Add_HitBallVAngleSpotHeightUp_Min),
                                                               AB(A::Add_HitBallVAngleSpotHeightUp_Max), c);
    } else {
        pair = d < 0.0f ? DB(D::HitBallVAngleNormalHeightDown) + L(AB(A::Add_HitBallVAngleNormalHeightDown_Min),
                                                                   AB(A::Add_HitBallVAngleNormalHeightDown_Max), c)
                        : DB(D::HitBallVAngleNormalHeightUp) + L(AB(A::Add_HitBallVAngleNormalHeightUp_Min),
                                                                 AB(A::Add_HitBallVAngleNormalHeightUp_Max), c);
    }
    return Lerp(DB(D::HitBallVAngleSpot), pair, std::abs(d));
}

// Adds a timing part and a contact-point part. With t = -0.5 and a pull end of -30 the timing
// gives -15; a contact halfway to an outer value of 10 adds 5, for -10 in all.
float GameAct::Batting::CalcHitLRAngle(const Player* hitter, float offsetX, float t, bool isFixedHit) {
    const float c = Stats::Stat(hitter, PlayerStat::B_Contact);
    float timing = Lerp(0.0f, t < 0.0f ? DB(D::HitTimingPull) : DB(D::HitTimingPush), std::abs(t));
    const float f = Ratio(2.0f * offsetX, DB(isFixedHit ? D::HitZoneWidth : D::CutZoneWidth));
    float value = 0.0f;
    if (isFixedHit) {
        value = f < 0.0f ? DB(D::HitBallHAngleSpotWidthIn) + L(AB(A::Add_HitBallHAngleSpotWidthIn_Min),
                                                               AB(A::Add_HitBallHAngleSpotWidthIn_Max), c)
                         : DB(D::HitBallHAngleSpotWidthOut) + L(AB(A::Add_HitBallHAngleSpotWidthOut_Min),
                                                                AB(A::Add_HitBallHAngleSpotWidthOut_Max), c);
    } else {
        value = f < 0.0f ? DB(D::HitBallHAngleNormalWidthIn) + L(AB(A::Add_HitBallHAngleNormalWidthIn_Min),
                                                                 AB(A::Add_HitBallHAngleNormalWidthIn_Max), c)
                         : DB(D::HitBallHAngleNormalWidthOut) + L(AB(A::Add_HitBallHAngleNormalWidthOut_Min),
                                                                  AB(A::Add_HitBallHAngleNormalWidthOut_Max), c);
    }
    float spot = Lerp(0.0f, value, std::abs(f));
    // The tables are written for a right-handed batter, so both parts are mirrored for a
    // left-hander: the -10 above becomes 10.
    if (Stats::IsLeftBatter(hitter)) {
        timing = -timing;
        spot = -spot;
    }
    return timing + spot;
}

float GameAct::Batting::CalcHitForce(const Player* hitter, const Player* thrower, Vector2 hitPoint, Vector2 offset,
                                     float t, bool isFixedHit, float LHValue) const {
    const GameInfo* game = gameInfo();
    const int pitch = game ? game->pitchTID() : 0;
    const PitchRelease release = game ? game->pitchRelease() : PitchRelease::Normal;
    const bool isFastBall = MatchUtility::IsFastBall(pitch);
    // Drawn once and passed to both factors that need it. Calling CalcBallPower separately for
    // each would give the same pitch two different random strengths.
    const float ballPower = CalcBallPower(thrower, isFastBall, release);
    // As a plain product, a factor of 1 changes nothing and a single factor of 0 removes all
    // force.
    return DB(D::HitBallPowerSpot) * GetHitScale_xHitTiming(t) * GetHitScale_xHitPoint(hitter, offset, isFixedHit) *
           GetHitScale_xHitAngle(LHValue) * GetHitScale_xBallHit(hitPoint) *
           GetHitScale_xPitchForce(isFastBall, ballPower) *
           GetHitScale_xCorrection(isFastBall, ballPower, Stats::Stat(hitter, PlayerStat::B_Power)) *
           GetHitScale_xPredictionHit();
}

// Draws the pitch's strength for this one hit, at most the pitcher's stuff and lower by a spread
// that depends on mental. Stuff 80 with a spread of 0.25 gives 60 to 80. A bad release scales the
// draw before the result is limited to the stat range.
float GameAct::Batting::CalcBallPower(const Player* thrower, bool /*isFastBall*/, PitchRelease release) {
    const float stuff = Stats::Stat(thrower, PlayerStat::P_Stuff);
    const float mental = Stats::Stat(thrower, PlayerStat::P_Mental);
    const float spread = DP(DefaultPitcherData::PitchingBallPowerRand) +
                         L(AP(AddPitcherData::Add_PitchingBallPowerRand_Min),
                           AP(AddPitcherData::Add_PitchingBallPowerRand_Max), mental);
    float s = Engine::Random::Range(stuff * (1.0f - spread), stuff);
    if (release == PitchRelease::Bad) s *= DP(DefaultPitcherData::PitchingCarelessPitchBallPower);
    return GameGlobal::LimitStat(s);
}

float GameAct::Batting::GetHitScale_xHitTiming(float t) {
    // Maps t from -1..1 to a weight of 0..1, so t = 0.5 lies three quarters of the way from the
    // pull to the push factor.
    return Lerp(DB(D::HitBallPowerPullBatting), DB(D::HitBallPowerPushBatting), (t + 1.0f) / 2.0f);
}

// Multiplies a vertical and a horizontal factor, both shaped by the batter's power stat.
float GameAct::Batting::GetHitScale_xHitPoint(const Player* hitter, Vector2 offset, bool isFixedHit) {
    const float p = Stats::Stat(hitter, PlayerStat::B_Power);
    const auto add = [p](A min, A max) { return L(AB(min), AB(max), p); };
    const float spot = add(A::Add_HitBallPowerSpot_Min, A::Add_HitBallPowerSpot_Max);
    const float sOut = DB(D::HitBallPowerSpotWidthOut) *
                       add(A::Add_HitBallPowerSpotWidthOut_Min, A::Add_HitBallPowerSpotWidthOut_Max);
    const float sIn =
        DB(D::HitBallPowerSpotWidthIn) * add(A::Add_HitBallPowerSpotWidthIn_Min, A::Add_HitBallPowerSpotWidthIn_Max);
    const float sH =
        DB(D::HitBallPowerSpotHeight) * add(A::Add_HitBallPowerSpotHeight_Min, A::Add_HitBallPowerSpotHeight_Max);
    const float nOut = DB(D::HitBallPowerNormalWidthOut) *
                       add(A::Add_HitBallPowerNormalWidthOut_Min, A::Add_HitBallPowerNormalWidthOut_Max);
    const float nIn = DB(D::HitBallPowerNormalWidthIn) *
                      add(A::Add_HitBallPowerNormalWidthIn_Min, A::Add_HitBallPowerNormalWidthIn_Max);
    const float nH =
        DB(D::HitBallPowerNormalHeight) * add(A::Add_HitBallPowerNormalHeight_Min, A::Add_HitBallPowerNormalHeight_Max);
    const float hw = DB(D::HitZoneWidth);
    const float hh = DB(D::HitZoneHeight);
    const bool isLeft = Stats::IsLeftBatter(hitter);
    if (isFixedHit) {
        const float fx = Ratio(2.0f * offset.x, hw);
        // Negative x is the outer side for a left-hander and the inner side for a right-hander.
        const bool out = (fx < 0.0f) == isLeft;
        // Both factors start from spot, so dead centre yields spot squared: 1.1 becomes 1.21.
        return Lerp(spot, sH, std::abs(Ratio(2.0f * offset.y, hh))) * Lerp(spot, out ? sOut : sIn, std::abs(fx));
    }
    const float fx = Ratio(2.0f * offset.x - hw, DB(D::CutZoneWidth) - hw);
    const bool out = (fx < 0.0f) == isLeft;
    return Lerp(sH, nH, std::abs(Ratio(2.0f * offset.y - hh, DB(D::CutZoneHeight) - hh))) *
           Lerp(out ? sOut : sIn, out ? nOut : nIn, std::abs(fx));
}

// Steep angles lose or gain force in steps of ten degrees, while -10 to 30 inclusive is left at 1.
float GameAct::Batting::GetHitScale_xHitAngle(float LHValue) {
    struct Step {
        float bound;
        D factor;
    };
    // The first match wins, so the low bounds must rise and the high bounds must fall. -35 passes
    // over -50 and -40 and takes the -30 factor; with -10 listed first, every low angle would stop
    // there.
    static constexpr Step low[] = {{-50, D::HitBallVAnglePowerMinus50}, {-40, D::HitBallVAnglePowerMinus40},
                                   {-30, D::HitBallVAnglePowerMinus30}, {-20, D::HitBallVAnglePowerMinus20},
                                   {-10, D::HitBallVAnglePowerMinus10}};
    static constexpr Step high[] = {{90, D::HitBallVAnglePowerPlus90}, {80, D::HitBallVAnglePowerPlus80},
                                    {70, D::HitBallVAnglePowerPlus70}, {60, D::HitBallVAnglePowerPlus60},
                                    {50, D::HitBallVAnglePowerPlus50}, {40, D::HitBallVAnglePowerPlus40},
                                    {30, D::HitBallVAnglePowerPlus30}};
    for (const Step& s : low) {
        if (LHValue < s.bound) return DB(s.factor);
    }
    for (const Step& s : high) {
        if (LHValue > s.bound) return DB(s.factor);
    }
    return 1.0f;
}

float GameAct::Batting::GetHitScale_xBallHit(Vector2 hitPoint) {
    const Engine::Rect zone = MatchUtility::strikeZoneSize();
    const Vector2 c = zone.center();
    // The larger overshoot of the two axes, negative or zero inside the zone. Being 0.05 wide and
    // 0.02 high gives 0.05, not a diagonal distance.
    const float d =
        std::max(std::abs(hitPoint.x - c.x) - zone.width / 2.0f, std::abs(hitPoint.y - c.y) - zone.height / 2.0f);
    using C = DefaultCommonData;
    if (d <= 0.0f) return 1.0f;
    // The limits are tested nearest first, so the table distances have to increase from Area1 to
    // Area4 for each band to be reachable.
    if (d < DC(C::Ball_Distance_Area1)) return DC(C::Ball_Area1_Decrease);
    if (d < DC(C::Ball_Distance_Area2)) return DC(C::Ball_Area2_Decrease);
    if (d < DC(C::Ball_Distance_Area3)) return DC(C::Ball_Area3_Decrease);
    if (d < DC(C::Ball_Distance_Area4)) return DC(C::Ball_Area4_Decrease);
    return DC(C::Ball_Area5_Decrease);
}

// The table values are the share of force the pitch takes away: a default of 0.05 plus 0.10 for
// its power leaves a factor of 0.85.
float GameAct::Batting::GetHitScale_xPitchForce(bool isFastBall, float ballPower) {
    if (isFastBall) {
        return 1.0f - (DP(DefaultPitcherData::PitchingFastBallPowerDefault) +
                       L(AP(AddPitcherData::Add_FastBallPower_Min), AP(AddPitcherData::Add_FastBallPower_Max), ballPower));
    }
    return 1.0f - (DP(DefaultPitcherData::PitchingBreakingBallPowerDefault) +
                   L(AP(AddPitcherData::Add_BreakingBallPower_Min), AP(AddPitcherData::Add_BreakingBallPower_Max),
                     ballPower));
}

float GameAct::Batting::GetHitScale_xCorrection(bool isFastBall, float ballPower, float batterPower) {
    const float limit = CorrectionStatValueTBL::GetData(isFastBall ? CorrectionStatValueData::HittedFastBallSpeed_Limit
                                                                   : CorrectionStatValueData::HittedBreakingBallSpeed_Limit);
    // The limit is a percentage that the stat comparison scales: a limit of 10 and a comparison of
    // 0.5 give 1.05. The pitcher's value goes first, the batter's second.
    return 1.0f + limit * 0.01f * MatchUtility::CorrectionStatVS(ballPower, batterPower);
}

}  // namespace Match
