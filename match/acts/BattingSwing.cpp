/*
 * Carries a swing from the moment of contact to the recorded result. OnSwing finds the ball's
 * position, SwingAt turns its depth into timing, classifies the contact and stores a HitInfo in
 * GameInfo, and Launch sends the ball off from that and records foul, distance and result. The
 * zones sized during the check are read again when the angles are computed, so the check must run
 * first. A scripted hit or miss overrides the check and the launch values. The last functions
 * derive the result of a pitch, hit or not, from the counts and flags in GameInfo.
 */
#include "match/acts/Batting.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "match/acts/ActPlayerStats.h"
#include "match/acts/ActZone.h"
#include "match/acts/GameForceSystem.h"
#include "match/acts/RuleShorthands.h"
#include "match/hub/GameManager.h"
#include "match/hub/MatchUtility.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "mechanism/ball/BallUtility.h"
#include "mechanism/ball/Spline.h"
#include "mechanism/hub/AIFunc.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/Instance.h"
#include "tables/GameGlobal.h"
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"

namespace Match {

namespace {

using Engine::Vector2;
using Engine::Vector3;
using HitZone = GameAct::Batting::HitZone;
namespace Stats = ActPlayerStats;

using Rules::AB;
using Rules::DB;
using Rules::DC;
using Rules::L;
using Rules::Lerp;
using Rules::Ratio;
using Rules::Uniform;

// Covers the four bands around the hit zone; Hit, Power, Foul and None all answer false.
bool IsCutZone(HitZone zone) {
    return zone == HitZone::CutZone_Top || zone == HitZone::CutZone_Bottom || zone == HitZone::CutZone_Left ||
           zone == HitZone::CutZone_Right;
}

// Takes timing rescaled to 0..1, where 0.5 is exactly on time. Each limit belongs to the later
// class, so 0.4 is already Normal and 0.6 is already Slow.
SwingTiming TimingClass(float r) {
    if (r < 0.05f) return SwingTiming::VeryFast;
    if (r < 0.4f) return SwingTiming::Fast;
    if (r < 0.6f) return SwingTiming::Normal;
    if (r < 0.95f) return SwingTiming::Slow;
    return SwingTiming::VerySlow;
}

}  // namespace

// Converts the ball's depth into timing: -1 at the pull distance, +1 at the push distance, 0
// midway. Values beyond that range are kept, as CheckHitZone relies on them to spot swings that
// are too early or too late.
float GameAct::Batting::SwingT(float z) {
    const float pull = DC(DefaultCommonData::Distance_Pull_Hit);
    const float span = DC(DefaultCommonData::Distance_Push_Hit) - pull;
    if (span == 0.0f) {
        Engine::Debug::LogError("[Batting] the pull and push hit distances are equal; the swing counts as on time");
        return 0.0f;
    }
    // Works whichever distance is larger, as span carries the sign. With pull at 1 and push at -1,
    // z = 0.5 gives -1 + 2 * 0.25 = -0.5.
    return -1.0f + 2.0f * ((z - pull) / span);
}

void GameAct::Batting::OnSwing(SwingzoneArea swingArea, Vesk::Mechanism::BallManager* ballMgr) {
    if (!ballMgr || ballMgr->GetBallType() != BallType::PitchBall) return;
    GameInfo* game = gameInfo();
    if (!game) return;
    // Set before the remaining exits so that a swing that misses is still on record;
    // CalcNonHitResult uses it to tell a strike from a ball.
    game->SetSwing(true);
    if (game->isHitByPitch()) {
        game->SetHitResult(HitResult::HitByPitch);
        return;
    }
    const Spline* path = ballMgr->splineBall();
    if (!path) return;
    const float reach = game->ballReachTime();
    const float at = GameGlobal::Inst().swingHitTiming + ballMgr->pitchTiming();
    // The contact time is taken as a share of the flight; without a positive reach time the rate
    // falls back to 1.0.
    const Vector3 point = path->FindPosition(reach > 0.0f ? at / reach : 1.0f);
    if (SwingAt(point, swingArea) == HitZone::None) return;
    Launch(game->hitInfo(), true, ballMgr);
}

// Records timing and HitInfo for every swing, hit or miss, and returns the zone so that OnSwing
// knows whether to launch.
GameAct::Batting::HitZone GameAct::Batting::SwingAt(Vector3 point, SwingzoneArea swingArea) {
    GameInfo* game = gameInfo();
    const float t = SwingT(point.z);
    // CheckHitZone needs the raw t, but TimingClass expects 0..1: t = -0.5 becomes 0.25, which is
    // Fast.
    if (game) game->SetSwingTiming(TimingClass((t + 1.0f) / 2.0f));
    const HitZone zone = CheckHitZone(t, point, swingArea);
    if (zone == HitZone::None) {
        // A miss overwrites the stored HitInfo as well, so that no launch values from an earlier
        // hit remain.
        HitInfo miss;
        miss.hitTiming = t;
        if (game) game->SetHitInfo(miss);
        return zone;
    }
    const HitInfo info = CalcHitInfo_V2(batter(), point, zone, t);
    if (game) game->SetHitInfo(info);
    return zone;
}

// Shared by swings and bunts. Bunts pass slice as false, which zeroes the slice values whatever
// the HitInfo holds.
void GameAct::Batting::Launch(const HitInfo& info, bool slice, Vesk::Mechanism::BallManager* ballMgr) {
    GameInfo* game = gameInfo();
    if (!ballMgr || !game) return;
    ballMgr->MakeHitBall(info.hitPos, info.LHValue, info.LRValue, info.hitForce, slice && info.hitSlice,
                         slice ? info.sliceAngle : 0.0f, slice ? info.slicePoint : 0.0f);
    const BallPhysics* physics = ballMgr->ballPhysics();
    // The order matters: MakeHitBall comes before the physics is read, and the foul flag must be
    // set before CalcHitResult, which reads it from GameInfo.
    game->SetFoul(Vesk::BallUtility::CheckFoulBall(physics, -1));
    game->SetHitDistance(physics ? physics->GetImpactPosition(0).magnitude() : 0.0f);
    game->SetHitResult(GameAct::CalcHitResult(game, physics));
}

GameAct::Batting::HitZone GameAct::Batting::CheckHitZone(float t, Vector3 point, SwingzoneArea swingArea) {
    // An active script decides first. Its forced hit returns before the zones are sized, which
    // works because CalcHitInfo_V2 then returns the scripted values before it reads a zone.
    if (const GameForceSystem* force = gameForce(); force && force->isActive) {
        if (force->hitForce.isHitMiss) return HitZone::None;
        if (force->hitForce.isForceHit) return HitZone::Hit;
    }
    // Outside -1..1 only depth counts, giving a foul or a miss. Exactly -1 or 1 still goes to the
    // position check.
    if (t < -1.0f) return CheckHitZoneZ(point.z, true);
    if (t > 1.0f) return CheckHitZoneZ(point.z, false);
    return CheckHitZoneXY(point.x, point.y, swingArea);
}

// Tests depth against an open interval, so a ball exactly on a limit is a miss. The push limits
// are stored the other way round: there Max is the smaller depth and Min the larger.
GameAct::Batting::HitZone GameAct::Batting::CheckHitZoneZ(float z, bool isPullHit) {
    const bool foul = isPullHit ? DC(DefaultCommonData::Distance_Pull_Foul_Min) < z &&
                                      z < DC(DefaultCommonData::Distance_Pull_Foul_Max)
                                : DC(DefaultCommonData::Distance_Push_Foul_Max) < z &&
                                      z < DC(DefaultCommonData::Distance_Push_Foul_Min);
    return foul ? HitZone::Foul : HitZone::None;
}

GameAct::Batting::HitZone GameAct::Batting::CheckHitZoneXY(float x, float y, SwingzoneArea swingArea) {
    // The zones are placed for this swing area before they are sized, and each is sized before it
    // is tested. All three zone objects must exist by the time they are read here.
    GetZonePos(swingArea);
    SizeCutZone();
    const StrikeZone& cut = *cutZone_;
    if (!cut.CheckPosInZone(x, y)) return HitZone::None;
    SizeHitZone();
    const StrikeZone& hit = *hitZone_;
    if (hit.CheckPosInZone(x, y)) {
        SizePowerZone();
        return powerZone_->CheckPosInZone(x, y) ? HitZone::Power : HitZone::Hit;
    }
    // In the band between the hit and cut zones contact is a matter of chance, rolled in two
    // stages. With a hit rate of 70 and a foul rate of 30, 30% miss, 21% are fouls and 49% go on
    // to a cut zone. The table holds fractions, hence the factor of 100.
    const float c = Stats::Stat(batter(), PlayerStat::B_Contact);
    const float hitRate = DB(DefaultBatterData::CutZoneHitRate) * 100.0f +
                          L(AB(AddBatterData::Add_CutZone_HitRate_Min), AB(AddBatterData::Add_CutZone_HitRate_Max), c) *
                              100.0f;
    if (!MatchUtility::CheckRandomPer100(hitRate)) return HitZone::None;
    const float foulRate =
        DB(DefaultBatterData::CutZoneFoulRate) * 100.0f +
        L(AB(AddBatterData::Add_CutZone_FoulRate_Min), AB(AddBatterData::Add_CutZone_FoulRate_Max), c) * 100.0f;
    if (MatchUtility::CheckRandomPer100(foulRate)) return HitZone::Foul;
    // The order settles the corners: both lower corners count as Bottom and both upper ones as
    // Top, leaving Left and Right only the strips beside the hit zone. A point that no test claims
    // is a miss.
    if (y < hit.fMinY) return HitZone::CutZone_Bottom;
    if (x < hit.fMinX) return y > hit.fMaxY ? HitZone::CutZone_Top : HitZone::CutZone_Left;
    if (y > hit.fMaxY) return HitZone::CutZone_Top;
    if (x > hit.fMaxX) return HitZone::CutZone_Right;
    return HitZone::None;
}

// An empty result tells the caller to compute the hit itself. hitTiming is not filled in here, so
// CalcHitInfo_V2 adds it. Bunts ask without slice, swings with it.
std::optional<HitInfo> GameAct::Batting::GetHitInfoByGameForce(bool slice, bool isLeft) const {
    const GameForceSystem* force = gameForce();
    // Only a scripted hit carries launch values; a scripted miss never reaches here.
    if (!force || !force->isActive || force->hitForce.isHitMiss || !force->hitForce.isForceHit) return std::nullopt;
    HitInfo info;
    info.active = true;
    info.hitPos = force->hitForce.hitPosition;
    info.LHValue = force->hitForce.LHValue;
    info.LRValue = force->hitForce.LRValue;
    info.hitForce = force->hitForce.hitForce;
    if (slice) {
        info.hitSlice = true;
        info.sliceAngle = BallPhysicsUtil::CalculateHitBallSliceValue(info.LHValue, info.LRValue, info.hitForce, isLeft);
        info.slicePoint = BallPhysicsUtil::CalculateHitBallSliceTimeRate(info.hitForce);
    }
    return info;
}

// Builds the HitInfo for a contact already classified by CheckHitZone. The zone picks the source
// of the angles: a random height plus timing for Hit and Power, a foul range for Foul, and
// position within the band for the cut zones.
HitInfo GameAct::Batting::CalcHitInfo_V2(const Player* hitter, Vector3 point, HitZone zone, float t) {
    const bool isLeft = Stats::IsLeftBatter(hitter);
    if (std::optional<HitInfo> forced = GetHitInfoByGameForce(true, isLeft)) {
        forced->hitTiming = t;
        return *forced;
    }
    HitInfo info;
    info.active = true;
    info.hitPos = point;
    info.hitForce = CalcOutHitForce(Stats::Stat(hitter, PlayerStat::B_Power), zone, t);
    if (zone == HitZone::Hit || zone == HitZone::Power) {
        info.LHValue = Uniform(DB(DefaultBatterData::HitzoneSpot_Random_Min), DB(DefaultBatterData::HitzoneSpot_Random_Max));
        info.LRValue = CalcHitLRHitAngle(point.x, point.y, t, isLeft);
    } else if (zone == HitZone::Foul) {
        AdjustHitAngleByFoul(info);
    } else {
        info.LHValue = CalcCutLHHitAngle(point.x, point.y, zone);
        info.LRValue = CalcCutLRHitAngle(point.x, point.y, zone);
    }
    // Must come before the slice calculation, which takes the final horizontal angle.
    AdjustHitAngle(info);
    info.hitSlice = true;
    info.sliceAngle = BallPhysicsUtil::CalculateHitBallSliceValue(info.LHValue, info.LRValue, info.hitForce, isLeft);
    info.slicePoint = BallPhysicsUtil::CalculateHitBallSliceTimeRate(info.hitForce);
    info.hitTiming = t;
    return info;
}

// Adds timing and zone shares of one base force, then a random amount set by the power stat. With
// a base of 100, t = -0.5, a pull end of -0.2 and a power-zone share of 0.3, it gives 100 - 10 +
// 30 before the random part. A foul gets no zone bonus.
float GameAct::Batting::CalcOutHitForce(float power, HitZone zone, float t) {
    const float base = DB(DefaultBatterData::Normal_HitPower);
    const float timingEnd =
        t < 0.0f ? DB(DefaultBatterData::HitTimingPull_HitPower) : DB(DefaultBatterData::HitTimingPush_HitPower);
    const float timing = base * Lerp(0.0f, timingEnd, std::abs(t));
    float bonus = 0.0f;
    if (IsCutZone(zone)) bonus = base * DB(DefaultBatterData::CutZoneHitPower);
    if (zone == HitZone::Hit) bonus = base * DB(DefaultBatterData::HitzoneHitPower);
    if (zone == HitZone::Power) bonus = base * DB(DefaultBatterData::PowerZoneHitPower);
    const float low = L(AB(AddBatterData::Add_HitPowerMin_StatMin), AB(AddBatterData::Add_HitPowerMax_StatMin), power);
    const float high = L(AB(AddBatterData::Add_HitPowerMin_StatMax), AB(AddBatterData::Add_HitPowerMax_StatMax), power);
    // The random amount is in units of force, not a share of the base.
    return base + timing + bonus + Uniform(low, high);
}

float GameAct::Batting::CalcHitLHHitAngle(float /*x*/, float /*y*/) {
    return Uniform(DB(DefaultBatterData::HitzoneSpot_Random_Min), DB(DefaultBatterData::HitzoneSpot_Random_Max));
}

// Adds a timing angle to one taken from the horizontal position in the hit zone. Only the timing
// part is mirrored for left-handers; the position part runs from the zone's left edge for both.
float GameAct::Batting::CalcHitLRHitAngle(float x, float /*y*/, float t, bool isLeftHand) const {
    float timing = Lerp(0.0f, t < 0.0f ? DB(DefaultBatterData::HitTimingPull) : DB(DefaultBatterData::HitTimingPush),
                        std::abs(t));
    if (isLeftHand) timing = -timing;
    const StrikeZone* hit = hitZone();
    const float width = hit ? hit->fWidth : 0.0f;
    // Distances are measured from the left edge: a centre of 0 and a width of 0.4 put it at -0.2,
    // so x = 0.1 lies 0.3 in, a ratio of 0.75.
    const float left = hit ? hit->centerPos.x - width / 2.0f : 0.0f;
    const float spot = Lerp(DB(DefaultBatterData::HitzoneSpot_H_MIN), DB(DefaultBatterData::HitzoneSpot_H_MAX),
                            Ratio(std::abs(x - left), width));
    Engine::Debug::LogWarning(Text::Format("[CalcHitLRHitAngle] 스윙 존 LR - {0}", timing));
    return timing + spot;
}

// Interpolates the vertical angle from the ball's height, using the zones as sized by
// CheckHitZoneXY. The ratio grows upwards, so the MIN value belongs to the lower end. Any zone
// other than the four cut zones is logged and gives 0.
float GameAct::Batting::CalcCutLHHitAngle(float x, float y, HitZone zone) const {
    (void)x;
    const StrikeZone* hitPtr = hitZone();
    const StrikeZone* cutPtr = cutZone();
    const StrikeZone hit = hitPtr ? *hitPtr : StrikeZone{};
    const StrikeZone cut = cutPtr ? *cutPtr : StrikeZone{};
    using D = DefaultBatterData;
    float value = 0.0f;
    switch (zone) {
        case HitZone::CutZone_Top:
            // Zero at the top of the hit zone and one at the top of the cut zone: with edges at
            // 1.0 and 1.2, y = 1.05 gives 0.25.
            value = Lerp(DB(D::CutZoneSpotHeightUp_V_MIN), DB(D::CutZoneSpotHeightUp_V_MAX),
                         Ratio(std::abs(y - hit.fMaxY), cut.fMaxY - hit.fMaxY));
            break;
        case HitZone::CutZone_Bottom:
            // Here the ratio starts at the outer edge, so MIN applies to the lowest contact and
            // MAX just under the hit zone.
            value = Lerp(DB(D::CutZoneSpotHeightDown_V_MIN), DB(D::CutZoneSpotHeightDown_V_MAX),
                         Ratio(std::abs(y - cut.fMinY), hit.fMinY - cut.fMinY));
            break;
        case HitZone::CutZone_Left:
            value = Lerp(DB(D::CutZoneSpotWidth_L_V_MIN), DB(D::CutZoneSpotWidth_L_V_MAX),
                         Ratio(std::abs(y - cut.fMinY), hit.fHeight));
            break;
        case HitZone::CutZone_Right:
            value = Lerp(DB(D::CutZoneSpotWidth_R_V_MIN), DB(D::CutZoneSpotWidth_R_V_MAX),
                         Ratio(std::abs(y - cut.fMinY), hit.fHeight));
            break;
        default:
            Engine::Debug::LogError(Text::Format("HitZone Is Error({0})", EnumName(zone)));
            return 0.0f;
    }
    Engine::Debug::LogWarning(Text::Format("[CalcCutLHHitAngle] 컷 존 LH - {0}", value));
    return value;
}

// The horizontal counterpart: the ratio grows with x in every case, so MIN is always the left end.
// Neither timing nor the batter's side plays a part.
float GameAct::Batting::CalcCutLRHitAngle(float x, float y, HitZone zone) const {
    (void)y;
    const StrikeZone* hitPtr = hitZone();
    const StrikeZone* cutPtr = cutZone();
    const StrikeZone hit = hitPtr ? *hitPtr : StrikeZone{};
    const StrikeZone cut = cutPtr ? *cutPtr : StrikeZone{};
    using D = DefaultBatterData;
    float value = 0.0f;
    switch (zone) {
        case HitZone::CutZone_Top:
            // Top and Bottom include the corners, so the ratio spans the full width of the cut
            // zone.
            value = Lerp(DB(D::CutZoneSpotHeightUp_H_MIN), DB(D::CutZoneSpotHeightUp_H_MAX),
                         Ratio(std::abs(x - cut.fMinX), cut.fWidth));
            break;
        case HitZone::CutZone_Bottom:
            value = Lerp(DB(D::CutZoneSpotHeightDown_H_MIN), DB(D::CutZoneSpotHeightDown_H_MAX),
                         Ratio(std::abs(x - cut.fMinX), cut.fWidth));
            break;
        case HitZone::CutZone_Left:
            value = Lerp(DB(D::CutZoneSpotWidth_L_H_MIN), DB(D::CutZoneSpotWidth_L_H_MAX),
                         Ratio(std::abs(x - cut.fMinX), hit.fMinX - cut.fMinX));
            break;
        case HitZone::CutZone_Right:
            // Spans only the strip beside the hit zone: with edges at 0.2 and 0.3, x = 0.25 gives
            // 0.5.
            value = Lerp(DB(D::CutZoneSpotWidth_R_H_MIN), DB(D::CutZoneSpotWidth_R_H_MAX),
                         Ratio(std::abs(x - hit.fMaxX), cut.fMaxX - hit.fMaxX));
            break;
        default:
            Engine::Debug::LogError(Text::Format("HitZone Is Error({0})", EnumName(zone)));
            return 0.0f;
    }
    Engine::Debug::LogWarning(Text::Format("[CalcCutLHHitAngle] 컷 존 LR - {0}", value));
    return value;
}

// Replaces one angle and leaves the other as it was: the vertical one for a ball to the back net,
// otherwise the horizontal one, on the side given by its present sign.
void GameAct::Batting::AdjustHitAngleByFoul(HitInfo& hitInfo) {
    using D = DefaultBatterData;
    if (MatchUtility::CheckRandomPer100(DB(D::NormalZoneFoulProbBackNet) * 100.0f)) {
        hitInfo.LHValue = Uniform(DB(D::FoulBackNetPlusAngleDefaultV), DB(D::FoulBackNetPlusAngleVMax));
    } else if (hitInfo.LRValue < 0.0f) {
        hitInfo.LRValue = Uniform(DB(D::FoulPullPlusAngleDefaultH), DB(D::FoulPullPlusAngleHMax));
    } else {
        hitInfo.LRValue = Uniform(DB(D::FoulPushPlusAngleDefaultH), DB(D::FoulPushPlusAngleHMax));
    }
}

// Only LRValue changes; a vertical angle of exactly 90 is left alone. A direction of 120 becomes
// -60, -100 becomes 80, and 20 becomes -20.
void GameAct::Batting::AdjustHitAngle(HitInfo& hitInfo) {
    if (!(hitInfo.LHValue > 90.0f)) return;
    // Over the top: the ball goes back over the batter's head, so the direction turns round.
    if (hitInfo.LRValue > 90.0f) {
        hitInfo.LRValue -= 180.0f;
    } else if (hitInfo.LRValue < -90.0f) {
        hitInfo.LRValue += 180.0f;
    } else {
        hitInfo.LRValue = -hitInfo.LRValue;
    }
}

void GameAct::Batting::OnSwingMotion(bool isBunt) {
    // These starting values are what gets recorded if GetSwingMotion leaves them untouched.
    auto swingType = static_cast<Vesk::Mechanism::batter_swing>(-1);
    int zoneType = 0;
    Vesk::Mechanism::AIFunc::GetSwingMotion(isBunt, hitIndicatorPos, swingType, zoneType);
    if (GameInfo* game = gameInfo()) game->SetSwingMotion(static_cast<int>(swingType), zoneType);
}

// Announces the hit, then asks for the defence setup, except in a network game whose batting team
// is neither controlled nor run by the AI here. With no batting team, a network game also counts
// as remote.
void GameAct::Batting::OnPreDefense() {
    using Vesk::Mechanism::DEFENSE_EVENT_TYPE;
    Vesk::Mechanism::EventManager* events = Vesk::Mechanism::Instance::EVENT_MANAGER();
    if (!events) return;
    events->OnEvent_Defense(DEFENSE_EVENT_TYPE::Hit, -1);
    const Team* batting = attackTeam();
    const bool remote = gameMgr && gameMgr->isNetworkGame() && !(batting && (batting->isControl() || batting->isAI()));
    if (!remote) events->OnEvent_Defense(DEFENSE_EVENT_TYPE::Hit_Defense_Setup, -1);
}

HitResult GameAct::CalcHitResult(const GameInfo* gameInfo, const BallPhysics* ballPhysics) {
    int overIndex = -1;
    int outsideIndex = -1;
    const bool over = ballPhysics && ballPhysics->IsOverFence(overIndex);
    const bool outside = ballPhysics && ballPhysics->IsOutSideFenceAfterFair(outsideIndex);
    // The index is passed on only if IsOverFence said yes, so a value written along with a false
    // answer cannot count as a fence crossing.
    return CalcHitResult(gameInfo, over ? overIndex : -1, outside);
}

// The fence tests come before the foul flag, so that flag matters only for a ball that passes
// neither. Index 0 is a home run and a higher one a ground double. A foul bunt with two strikes
// puts the batter out.
HitResult GameAct::CalcHitResult(const GameInfo* gameInfo, int overFenceIndex, bool outsideAfterFair) {
    if (overFenceIndex >= 0) return overFenceIndex == 0 ? HitResult::Homerun : HitResult::GroundDouble;
    if (outsideAfterFair) return HitResult::GroundDouble;
    if (gameInfo && gameInfo->isFoul()) {
        return gameInfo->isBuntReady() && gameInfo->strikeCount() >= 2 ? HitResult::BuntOut : HitResult::Foul;
    }
    return HitResult::GroundBall;
}

// The counts are those before this pitch, so a ball at three balls gives Balls and a strike at two
// gives an out or NotOut. Location matters only if the batter did not swing.
HitResult GameAct::CalcNonHitResult(const GameInfo* gameInfo, Vector2 p) {
    if (!gameInfo) return HitResult::None;
    if (gameInfo->isHitByPitch()) return HitResult::HitByPitch;
    if (!gameInfo->isSwing() && !IsStrikePitch(p)) {
        return gameInfo->ballCount() < 3 ? HitResult::Ball : HitResult::Balls;
    }
    if (gameInfo->strikeCount() < 2) return HitResult::Strike;
    return IsNotOutSituation(gameInfo) ? HitResult::NotOut : HitResult::StrikeOut;
}

// The dropped third strike, granted here only on a swing at a wild pitch. With two outs it applies
// whoever is on base; with fewer, first base must be empty, and it counts as empty when there is
// no offense manager.
bool GameAct::IsNotOutSituation(const GameInfo* gameInfo) {
    if (!gameInfo || gameInfo->strikeCount() < 2 || !gameInfo->isSwing()) return false;
    if (gameInfo->carelessPitch() != CarelessPitchType::WildPitch) return false;
    if (gameInfo->outCount() >= 2) return true;
    const Vesk::Mechanism::IOffenseManager* offense = Vesk::Mechanism::Instance::OFFENSE_MANAGER();
    return !(offense && offense->GetRunner(Vesk::Mechanism::E_PLAYER_POSITION::ePP_RUNNER_1B));
}

}  // namespace Match
