/*
 * Finds where and when a fielder can meet a batted ball. Calc_Best_Reach_Time tries jump catches,
 * then the catchable windows between bounces, then the rolls, and last the place where the ball
 * comes to rest; the first check to give a record wins, so the order of checks and of the window
 * lists decides the result. Most checks walk along the ball's path and compare the fielder's reach
 * time with the ball's time, while line drives are settled by range, time and chance. Calc_Hustle
 * is a separate pass that feeds the fielder's best hustle time.
 */
#include "mechanism/catching/DHitCatchFunc.h"

#include "engine/math/Mathf.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/FieldPlane.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

#include <cmath>

namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using Speed = HIT_CATCH_SPEED_TYPE;

// f is not clamped; the callers pass k / count, which runs from 0 at a to 1 at b.
Vector3 Lerp(Vector3 a, Vector3 b, float f) { return a + (b - a) * f; }
float Lerp(float a, float b, float f) { return a + (b - a) * f; }

constexpr float Fmax = std::numeric_limits<float>::max();
// The sample counts are float constants. The loops count with these int copies and divide by the
// float, so k / count is not cut down to a whole number.
constexpr int BoundSamples = static_cast<int>(DDefine::BoundCatchCalcCount);
constexpr int RollSamples = static_cast<int>(DDefine::RollCatchCalcCount);

// Refused and RollFailed differ in CheckCatchableBoundBall: after a failed roll a fielder other
// than the pitcher may still try the window as an ordinary catch, while a refusal ends it. The
// jump check treats both as no catch.
enum class LineDrive { Taken, Refused, RollFailed };

// The shared decision of both line-drive checks once the ball time lies in the line-drive range.
LineDrive DecideLineDrive(const DPlayer& player, float ballTime) {
    // If both option flags are set, this one wins because it is tested first.
    if (DHitCatchFunc::Flag(Option::Flag::Always_Line_Drive_Catch)) return LineDrive::Taken;
    if (DHitCatchFunc::Flag(Option::Flag::Disable_Line_Drive_Catch)) return LineDrive::Refused;
    if (ballTime > DDefine::LineDriveMaxTime) return LineDrive::Taken;
    const float f = (ballTime - DDefine::LineDriveMinTime) / (DDefine::LineDriveMaxTime - DDefine::LineDriveMinTime);
    // The chance value climbs along a quarter sine over the time range: 0 at LineDriveMinTime,
    // about 0.71 halfway and 1 at LineDriveMaxTime. Later balls returned Taken above without a
    // roll.
    return player.CheckLineDriveChance(std::sin(f * 90.0f * Engine::Mathf::Deg2Rad)) ? LineDrive::Taken
                                                                                     : LineDrive::RollFailed;
}

// The upper limit is the easy one, so that balls later than LineDriveMaxTime get as far as the
// sure catch in DecideLineDrive.
bool InLineDriveTime(float t) { return t >= DDefine::LineDriveMinTime && t <= DDefine::EasyLineDriveMaxTime; }

// The pitcher leaves balls far from home plate to others unless they come to him.
bool PitcherOutOfRange(const DPlayer& pitcher, Vector3 p) {
    return DHitCatchFunc::HomeDist(p) > DDefine::Pitcher_Defense_Max_Dist &&
           Vector3::Distance(p, pitcher.GetFootStepPos()) > DDefine::Pitcher_Defense_Min_Dist;
}

}  // namespace

bool DHitCatchFunc::Flag(Option::Flag flag) { return Utility::OptionFlag(flag); }

// With no play functions set the bases count as empty; OutCount likewise gives 0 when there is no
// info container.
int DHitCatchFunc::RunnerCount(RunnerCountType type) {
    const IPlayFunctions* f = Instance::PLAY_FUNCTIONS();
    return f ? f->GetRunnerCount(type) : 0;
}

bool DHitCatchFunc::HasRunner(E_PLAYER_POSITION runnerRole) { return Instance::GetRunner(runnerRole) != nullptr; }

int DHitCatchFunc::OutCount() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info ? info->outCount : 0;
}

// Home is the origin, so the length of the ground vector is the distance from home.
float DHitCatchFunc::HomeDist(Vector3 v) { return Ground(v).magnitude(); }

bool DHitCatchFunc::IsJumpCatchPosition(E_PLAYER_POSITION role) {
    return role == Role::ePP_1B || role == Role::ePP_2B || role == Role::ePP_3B || role == Role::ePP_SS;
}

float DHitCatchFunc::HeightAt(const BallPhysics& ball, const DHitCatchParseBall& window, float clockTime) {
    const BallBounceItem* segment = ball.GetBallBounceItem(window.BoundIdx);
    // A segment counts time from its own start: clock time 3.2 in a segment that began at 2.5 is
    // looked up at 0.7. Without a segment the whole flight is asked by clock time.
    return segment ? segment->CalcPosition(clockTime - segment->StartTime).y : ball.GetPosition(clockTime).y;
}

// Finds when one bounce is within a fielder's reach: once on the way up and once on the way down,
// in time since the bounce began. If the ball is above fStartHeight from 0 to 2.0 and over
// fMaxHeight from about 0.45 to 1.6, the ranges are 0 to 0.45 and 1.6 to 2.0, found to the nearest
// 0.05 step.
bool DHitCatchFunc::GetCatchableRange(const BallBounceItem& ball, float fStartHeight, float fMaxHeight,
                                      float& start1, float& end1, float& start2, float& end2) {
    float t1 = 0.0f, t2 = 0.0f;
    if (ball.GetMaxY() < fStartHeight || !ball.GetYPosTime(ball.StartPos.y, fStartHeight, t1, t2)) {
        // On failure the starts are -1 and the ends the largest float. The caller has to go by the
        // return value, as these numbers look like a very long range.
        start1 = start2 = -1.0f;
        end1 = end2 = Fmax;
        return false;
    }
    start1 = t1;
    end1 = start2 = end2 = -1.0f;
    constexpr float step = 0.05f;
    for (int k = 0;; ++k) {
        // Computed from k rather than by adding up steps, so rounding errors do not pile up.
        const float t = t1 + step * static_cast<float>(k);
        if (!(t < t2)) break;
        const float y = ball.CalcPosition(t).y;
        if (end1 < 0.0f) {
            if (y > fMaxHeight) end1 = t;
        } else if (y < fMaxHeight) {
            start2 = t;
            break;
        }
    }
    // A ball that stays below the limit gives one range, written to both pairs. If it went over
    // and did not come back under before t2, start2 and end2 stay at -1 and there is no second
    // range.
    if (end1 < 0.0f) {
        end1 = t2;
        start2 = start1;
        end2 = end1;
    } else if (start2 >= 0.0f) {
        end2 = t2;
    }
    return true;
}

// Returns the first catch the fielder can make at speedType, or the resting place of the ball if
// there is none. A null player gives a default record. Within a jump window the line drive is
// tried before the run.
DHitCatchInfo DHitCatchFunc::Calc_Best_Reach_Time(const BallPhysics& ball, DPlayer* player,
                                                  const Windows& catchableBoundList,
                                                  const Windows& Jump_CatchableBallList, HIT_CATCH_SPEED_TYPE speedType) {
    if (!player) return {};
    if (IsJumpCatchPosition(player->DefenseRole())) {
        for (const DHitCatchParseBall& w : Jump_CatchableBallList) {
            if (auto r = CheckJumpCatchLinedrive(ball, player, w, speedType)) return *r;
            if (auto r = CheckJumpCatchRun(ball, player, w, speedType)) return *r;
        }
    }
    for (const DHitCatchParseBall& w : catchableBoundList) {
        if (auto r = CheckCatchableBoundBall(ball, player, w, speedType)) return *r;
    }
    for (int i = 0; i < BallPhysics::RollCount; ++i) {
        if (auto r = CheckRollBall(ball, i, player, speedType)) return *r;
    }
    // Nothing reachable: he goes to where the ball comes to rest.
    DHitCatchInfo rest;
    const Vector3 p = Ground(ball.GetPosition(ball.LiveTime));
    const float reach = player->Catch_Reach_Time(p, speedType);
    rest.Setup(player, false, p, reach, 0.0f, speedType);
    // The backup time is taken at safe speed, whatever speed was asked for.
    player->RenewBestBackup(player->Catch_Reach_Time(p, Speed::SafeSpeed));
    // He cannot pick up a resting ball before it rests: a reach of 3 s with a LiveTime of 5 gives
    // 5, while a reach of 6 s stays 6.
    if (reach < ball.LiveTime) rest.Time = ball.LiveTime;
    rest.BallSpeed = 0.0f;
    return rest;
}

std::optional<DHitCatchInfo> DHitCatchFunc::LineDriveRecord(const BallPhysics& ball, DPlayer* player,
                                                            const DHitCatchParseBall& window, Vector3 vPos,
                                                            float ballTime) {
    DHitCatchInfo r;
    // Set before Setup runs, so that Setup already sees a line drive. The speed is recorded as
    // tough whatever the caller asked for, and the height is passed times 100, so 1.2 goes in as
    // 120.
    r.IsLinedrive = true;
    r.Setup(player, window.BoundIdx == 0, vPos, ballTime, HeightAt(ball, window, ballTime) * 100.0f,
            Speed::ToughSpeed);
    r.CalcBallSpeed(window.vStart, window.vEnd, window.End - window.Start);
    return r;
}

// Tests a line drive that calls for a jump: it must pass near the fielder, be higher than an
// ordinary catch allows and fall in the line-drive time range. Those tests come before the
// decision, so no chance is rolled for a ball that is out of range.
std::optional<DHitCatchInfo> DHitCatchFunc::CheckJumpCatchLinedrive(const BallPhysics& ball, DPlayer* player,
                                                                    const DHitCatchParseBall& window,
                                                                    HIT_CATCH_SPEED_TYPE /*speedType*/) {
    if (!player) return std::nullopt;
    const Role role = player->DefenseRole();
    if (!Utility::IsInFielder(role) || role == Role::ePP_C || role == Role::ePP_P) return std::nullopt;
    const auto vPos = CheckLineDriveRange(window.vStart, window.vEnd, player->GetFootStepPos(), DDefine::LineDriveDist);
    if (!vPos) return std::nullopt;
    const float t = ball.Calc_Distance_Time(HomeDist(*vPos));
    if (!(HeightAt(ball, window, t) > DDefine::CatchableBoundBall_Height) || !InLineDriveTime(t)) return std::nullopt;
    if (DecideLineDrive(*player, t) != LineDrive::Taken) return std::nullopt;
    return LineDriveRecord(ball, player, window, *vPos, t);
}

// Looks for the first point at or beyond the fielder that he reaches in time at speedType but not
// at safe speed. With a ball time of 1.4, a safe reach of 1.6 and a tough reach of 1.3 qualify. At
// safe speed the two tests would contradict each other, hence the early return.
std::optional<DHitCatchInfo> DHitCatchFunc::CheckJumpCatchRun(const BallPhysics& ball, DPlayer* player,
                                                              const DHitCatchParseBall& window,
                                                              HIT_CATCH_SPEED_TYPE speedType) {
    if (!player || speedType == Speed::SafeSpeed) return std::nullopt;
    const Role role = player->DefenseRole();
    if (!Utility::IsInFielder(role) || role == Role::ePP_C || role == Role::ePP_P) return std::nullopt;
    const InfoContainer* info = Instance::INFO_CONTAINER();
    // Without an info container the angle limit is not applied.
    if (info && info->LHValue > DDefine::Max_JumpCatch_Angle) return std::nullopt;
    const Vector3 foot = player->GetFootStepPos();
    const float footDist = HomeDist(foot);
    if (HomeDist(window.vEnd) < footDist) return std::nullopt;
    for (int k = 0; k <= BoundSamples; ++k) {
        const float f = static_cast<float>(k) / DDefine::BoundCatchCalcCount;
        const Vector3 p = Lerp(window.vStart, window.vEnd, f);
        const float t = Lerp(window.Start, window.End, f);
        if (HomeDist(p) < footDist) continue;
        // Reachable at safe speed needs no jump.
        if (player->Catch_Reach_Time(p, Speed::SafeSpeed) < t) continue;
        if (!(player->Catch_Reach_Time(p, speedType) < t)) continue;
        DHitCatchInfo r;
        r.Setup(player, window.BoundIdx == 0, p, t, HeightAt(ball, window, t) * 100.0f, speedType);
        r.CalcBallSpeed(window.vStart, window.vEnd, window.End - window.Start);
        return r;
    }
    return std::nullopt;
}

// Tries one window in three stages: a line drive for infielders other than the catcher, a
// one-bound stop for outfielders, then sampled points from the window's start to its end. The
// first point he makes is taken, so he meets the ball as early in the window as the sampling
// shows.
std::optional<DHitCatchInfo> DHitCatchFunc::CheckCatchableBoundBall(const BallPhysics& ball, DPlayer* player,
                                                                    const DHitCatchParseBall& window,
                                                                    HIT_CATCH_SPEED_TYPE speedType) {
    if (!player) return std::nullopt;
    const Role role = player->DefenseRole();
    const bool pitcher = role == Role::ePP_P;
    const Vector3 foot = player->GetFootStepPos();
    if (Utility::IsInFielder(role) && role != Role::ePP_C) {
        const float range = pitcher ? DDefine::PitcherLineDriveDist : DDefine::LineDriveDist;
        if (const auto vPos = CheckLineDriveRange(window.vStart, window.vEnd, foot, range)) {
            const float t = ball.Calc_Distance_Time(HomeDist(*vPos));
            if (InLineDriveTime(t)) {
                const LineDrive d = DecideLineDrive(*player, t);
                if (d == LineDrive::Taken) return LineDriveRecord(ball, player, window, *vPos, t);
                // The pitcher gets one chance at a line drive; other infielders who fail the roll
                // go on to the sampling below.
                if (d == LineDrive::Refused || pitcher) return std::nullopt;
            }
        }
    }

    DHitCatchInfo r;
    // Done first because the fence flag rules out the one-bound stop and changes how
    // ArriveTimeCheck judges the samples. The same record is filled in and returned later, so the
    // flag travels with it.
    r.CheckFencePlay(ball.FenceImpactTime, window.End);
    const bool fencePlay = r.IsFencePlay;

    const BallBounceItem* segment = ball.GetBallBounceItem(window.BoundIdx);
    // Applies on the safe-speed pass, to the first bounce, when he cannot be at the window's start
    // in time and the bounce rises above 1.
    if (speedType == Speed::SafeSpeed && !fencePlay && Utility::IsOutFielder(role) && window.BoundIdx == 1 && segment &&
        !(player->Catch_Reach_Time(window.vStart, Speed::SafeSpeed) < window.Start) &&
        window.LineType == BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_FULL && segment->GetMaxY() > 1.0f) {
        // A one-bound stop at the top of the first bounce.
        const float t = segment->StartTime + segment->Max_Height_Time;
        const Vector3 apex = segment->CalcPosition(segment->Max_Height_Time);
        const Vector3 p = Ground(apex);
        float angle = 0.0f;
        DPlayerFunc::CalcDirection_WideSide(-foot, player->isLeftHand(), p - foot, angle);
        // The angle lies between his line to home and his path to the spot, so he accepts a stop
        // up to 60 degrees off the line home. Reach is measured to the ground point below the top
        // of the bounce.
        if (std::fabs(angle) <= 60.0f && player->Catch_Reach_Time(p, Speed::SafeSpeed) < t) {
            r.IsOneBoundStopCatch = true;
            r.Setup(player, window.BoundIdx == 0, p, t, apex.y * 100.0f, Speed::SafeSpeed);
            r.CalcBallSpeed(window.vStart, window.vEnd, window.End - window.Start);
            return r;
        }
    }

    for (int k = 0; k <= BoundSamples; ++k) {
        const float f = static_cast<float>(k) / DDefine::BoundCatchCalcCount;
        const Vector3 p = Lerp(window.vStart, window.vEnd, f);
        const float t = Lerp(window.Start, window.End, f);
        // The distance limit applies to the pitcher only after a bounce; a ball still in its first
        // flight is limited for him by the minimum time alone.
        if (pitcher && (t < DDefine::Pitcher_CatchTime_Min || (window.BoundIdx != 0 && PitcherOutOfRange(*player, p)))) {
            continue;
        }
        if (!ArriveTimeCheck(*player, p, t, ball, fencePlay, speedType, false)) continue;
        r.Setup(player, window.BoundIdx == 0, p, t, HeightAt(ball, window, t) * 100.0f, speedType);
        r.CalcBallSpeed(window.vStart, window.vEnd, window.End - window.Start);
        return r;
    }
    return std::nullopt;
}

// Samples one roll for the first point the fielder reaches before the ball. C is the point where
// his line meets the roll, and it splits the search: S to C if he can be at C in time, C to E if
// he has to chase. An unused roll gives no record.
std::optional<DHitCatchInfo> DHitCatchFunc::CheckRollBall(const BallPhysics& ball, int rollIndex, DPlayer* player,
                                                          HIT_CATCH_SPEED_TYPE speedType) {
    const BallRollItem* roll = ball.GetBallRollItem(rollIndex);
    if (!player || !roll || !roll->IsUse) return std::nullopt;
    const Role role = player->DefenseRole();
    const Vector3 S = Ground(roll->StartPos);
    const Vector3 E = Ground(roll->CalcPosition(roll->EndTime - roll->StartTime));
    const Vector3 foot = player->GetFootStepPos();
    Vector3 C = Utility::GetLineCrossPoint(foot, S, E);
    const float c2 = C.sqrMagnitude();
    // C must lie within the roll, judged by distance from home. With S at 20, E at 40 and C at 45
    // the middle of the roll is used instead, as it is for the catcher. Comparing squares avoids
    // the roots.
    if (role == Role::ePP_C || !(S.sqrMagnitude() <= c2 && c2 <= E.sqrMagnitude())) C = (S + E) * 0.5f;

    auto ballTime = [&](Vector3 p) { return roll->Calc_Distance_Time(Vector3::Distance(S, p)); };
    auto accepts = [&](Vector3 p, float t) { return ArriveTimeCheck(*player, p, t, ball, false, speedType, true); };
    // A ball that passes C before he gets there is chased toward the roll's end.
    const bool chase = ballTime(C) < player->Catch_Reach_Time(C, speedType);
    const Vector3 from = chase ? C : S;
    const Vector3 to = chase ? E : C;

    int found = -1;
    Vector3 P;
    float T = 0.0f;
    for (int k = 0; k <= RollSamples; ++k) {
        const Vector3 p = Lerp(from, to, static_cast<float>(k) / DDefine::RollCatchCalcCount);
        const float t = ballTime(p);
        if (t < DDefine::Minimum_Catch_Delay) continue;
        if (role == Role::ePP_P && PitcherOutOfRange(*player, p)) continue;
        if (!accepts(p, t)) continue;
        found = k;
        P = p;
        T = t;
        break;
    }
    if (found < 0) return std::nullopt;
    // If the first sample already fits there is no earlier one to refine from. Otherwise the last
    // step is divided again by the same count, so 10 samples would place the catch to a hundredth
    // of the searched stretch. The final j is the hit itself, so P and T stay valid if nothing
    // earlier fits.
    if (found > 0) {
        // Refine between the last sample he missed and the first he made.
        const Vector3 Q = Lerp(from, to, static_cast<float>(found - 1) / DDefine::RollCatchCalcCount);
        const Vector3 hit = P;
        for (int j = 0; j <= RollSamples; ++j) {
            const Vector3 p = Lerp(Q, hit, static_cast<float>(j) / DDefine::RollCatchCalcCount);
            const float t = ballTime(p);
            if (!accepts(p, t)) continue;
            P = p;
            T = t;
            break;
        }
    }
    DHitCatchInfo r;
    r.Setup(player, false, P, T, 0.0f, speedType);
    r.CalcBallSpeed(S, P, T - roll->StartTime);
    return r;
}

// Gives the point on the ball's ground path nearest to the fielder, or nothing if it is farther
// than checkRange. Paths that start well beyond his depth or end well short of it are dropped
// first.
std::optional<Vector3> DHitCatchFunc::CheckLineDriveRange(Vector3 vStart, Vector3 vEnd, Vector3 playerPos,
                                                          float checkRange) {
    vStart = Ground(vStart);
    vEnd = Ground(vEnd);
    playerPos = Ground(playerPos);
    const float depth = playerPos.magnitude();
    if (vStart.magnitude() > depth + DDefine::LineDriveZRange) return std::nullopt;
    if (vEnd.magnitude() < depth - DDefine::LineDriveZRange) return std::nullopt;
    const Vector3 toPlayer = playerPos - vStart;
    const float a = CalculateUtility::GetAngleXZ(toPlayer, vEnd - vStart) * Engine::Mathf::Deg2Rad;
    // The distance to him times the cosine is the length along the path. From a start at home
    // straight up the z axis, a fielder at (3, 0, 30) gives (0, 0, 30), which is 3 away from him.
    const Vector3 vPos = vStart + (vEnd - vStart).normalized() * (toPlayer.magnitude() * std::cos(a));
    if (Vector3::Distance(vPos, playerPos) > checkRange) return std::nullopt;
    return vPos;
}

// He has to be there strictly before the ball. An infielder does not take a fence play; an
// outfielder's time for one comes from FencePlay_Reach_Time, which reckons with the impact.
bool DHitCatchFunc::ArriveTimeCheck(const DPlayer& player, Vector3 vPos, float ballTime, const BallPhysics& ball,
                                    bool isFencePlay, HIT_CATCH_SPEED_TYPE speedType, bool /*isRoll*/) {
    if (!isFencePlay || Utility::IsInFielder(player.DefenseRole())) {
        return !isFencePlay && player.Catch_Reach_Time(vPos, speedType) < ballTime;
    }
    return player.FencePlay_Reach_Time(ball.FenceImpactTime, ball.FenceImpactForce, ball.GetFenceImpactPos(), vPos) <
           ballTime;
}

// Steps along the ball's path every 0.1 s and offers low, fast balls at infield depth to the four
// infielders. A ball with a LiveTime of 0.1 or less has no step to test.
void DHitCatchFunc::Calc_Hustle(const BallPhysics& ball, DPlayer* player1B, DPlayer* player2B, DPlayer* player3B,
                                DPlayer* playerSS) {
    if (!(ball.LiveTime > 0.1f)) return;
    Vector3 prev = Ground(ball.StartPos);
    float prevHeight = ball.StartPos.y;
    for (int k = 1;; ++k) {
        const float t = 0.1f * static_cast<float>(k);
        if (!(t < ball.LiveTime)) break;
        const Vector3 pos = ball.GetPosition(t);
        const Vector3 g = Ground(pos);
        // Ground speed in km/h: 3 m in one step is 30 m/s, or 108.
        const float speed = Vector3::Distance(prev, g) / 0.1f * 3600.0f / 1000.0f;
        const float dist = HomeDist(g);
        // Both ends of the step must be low, so a ball just coming down from a height does not
        // count yet.
        if (!(pos.y > DDefine::Hustle_Ball_Height_Max) && !(prevHeight > DDefine::Hustle_Ball_Height_Max) &&
            dist >= DDefine::Infielder_Hustle_Ball_Default_Dist && dist <= DDefine::Infielder_Hustle_Ball_Max_Dist &&
            speed >= DDefine::Infielder_Hustle_Ball_Min_Speed) {
            for (DPlayer* p : {player1B, player2B, player3B, playerSS}) CheckHustle(p, g, t);
        }
        // Updated even when the step was turned down, so that the next speed again covers exactly
        // one step.
        prev = g;
        prevHeight = pos.y;
    }
}

// Records a hustle time if the ball is beyond the fielder, out of his reach at safe speed and
// within it at hustle speed. With a ball time of 2.1, a safe reach of 2.4 and a hustle reach of
// 1.9 count. A null player is skipped, so Calc_Hustle can pass its four pointers unchecked.
void DHitCatchFunc::CheckHustle(DPlayer* player, Vector3 vPos, float ballTime) {
    if (!player) return;
    if (!(HomeDist(vPos) > HomeDist(player->GetFootStepPos()))) return;
    if (player->Catch_Reach_Time(vPos, Speed::SafeSpeed) < ballTime) return;
    if (player->Catch_Reach_Time(vPos, Speed::Hustle) < ballTime) player->RenewBestHustle(ballTime);
}

}  // namespace Vesk::Mechanism
