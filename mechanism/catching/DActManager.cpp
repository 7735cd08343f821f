/*
 * Turns one catch record into timed moves, turns, animations and parameter changes queued on the
 * fielder. CatchAct clears him, reads the motion row and calls SetupCatchMove, which picks one
 * approach routine by move type; the HitCatch animation is queued last. Times are planned
 * backwards from the catch: s is the start, T the catch, m the length of the catch motion up to
 * the catch, and a = T - m the moment that motion begins. P is the catch point, E the shifted end
 * point and foot the place he starts from. The routines return a time on the same clock, which
 * CatchAct passes back.
 */
#include "mechanism/catching/DActManager.h"

#include "engine/math/Random.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/catching/DHitCatchInfo.h"
#include "mechanism/defense/DActFunc.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAIFunc.h"

#include <algorithm>

namespace Vesk::Mechanism {

using Engine::Vector3;
using Move = HIT_CATCH_MOVE_TYPE;
using Rotate = HIT_CATCH_ROTATE_TYPE;

namespace {

// Home plate is the origin of the field. A position is therefore also the vector from home to it,
// and kHome - x points from x toward home.
const Vector3 kHome = Vector3::zero;
constexpr const char* kWaitState = "DEFENDER.DEFENSE.READY.Infielder_Defense_Wait1";

// Sideways shifts mirror for a left-hander; forward is from home toward the point.
Vector3 Offset(const DPlayer& p, Vector3 P, float ax, float az) {
    // P serves as both the point and the direction, which works because home is the origin. With
    // ax = 0.3 a right-hander's point shifts by 0.3 and a left-hander's by -0.3; az is the same
    // for both.
    return CalculateUtility::CalcAdjustXZPosition(P, P, p.isLeftHand() ? -ax : ax, az);
}
// A negative d ends short of P: FlyArriveAndWait passes -2 to get a point 2 m before its target.
Vector3 Extend(Vector3 from, Vector3 P, float d) { return Utility::ExtendVector(from, P, d); }

int RunTypeToward(const DPlayer& p, Vector3 target) {
    // The direction is judged against the line from his feet to home, not against the way he faces
    // at the moment. LoseBallChase passes his real forward vector instead and so does not use this
    // helper.
    return DPlayerFunc::GetDirectionalRunType(&p, static_cast<int>(DEFENSE_RUN_TYPE::Fast), target,
                                              kHome - p.FootStepPos());
}
void RunAnimation(DPlayer& p, float t, int r) { p.AddActAnimation(t, "Run", "RunType", r); }
void RunStop(DPlayer& p, float t, int type) { p.AddActAnimation(t, "RunStop", "RunStopType", type); }
void RunTurn(DPlayer& p, int r, Vector3 target, float s) {
    const Vector3 foot = p.FootStepPos();
    // The turn begins later than the run clip queued at s, by a delay that depends on role and run
    // type. Its target also comes from the run type, so it need not be the point he runs to.
    p.AddActRotation(s + RunnerAIFunc::GetRunStartRotateDelay(p.DefenseRole(), r), DDefine::Run_Rotate_Duration, foot,
                     DPlayerFunc::GetRotateTarget_ByRunType(r, p.isLeftHand(), foot, target));
}
void HeadLook(DPlayer& p, int r, float s, float e) {
    p.AddHeadLook(DPlayerFunc::GetHeadLookStartTimeByRunType(r, s), e, DDefine::Catch_LookAt_Weight);
}
// A fixed-origin turn: from `from`, not from where the fielder stands when it starts.
void FixedTurn(DPlayer& p, float start, float duration, Vector3 from, Vector3 toward) {
    p.AddActRotation(start, duration, from, toward, false, true);
}

// A missing motion row counts as no shift, which lets the approach routines run without one.
float AdjX(const DHitCatchMotionInfo* r) { return r ? r->CatchPosAdjustX : 0.0f; }
float AdjZ(const DHitCatchMotionInfo* r) { return r ? r->CatchPosAdjustZ : 0.0f; }

}  // namespace

int DActManager::FlyRunStopType(DEFENSE_DIRECTION dir, bool withRun) {
    int base = 0;
    switch (dir) {
        case DEFENSE_DIRECTION::Front: base = 1; break;
        case DEFENSE_DIRECTION::ForeHand: base = 2; break;
        case DEFENSE_DIRECTION::BackHand: base = 3; break;
        case DEFENSE_DIRECTION::Back: base = 4; break;
        case DEFENSE_DIRECTION::Back_ForeHand: base = 5; break;
        case DEFENSE_DIRECTION::Back_BackHand: base = 6; break;
        case DEFENSE_DIRECTION::Front_ForeHand: base = 7; break;
        case DEFENSE_DIRECTION::Front_BackHand: base = 8; break;
        default: return 0;
    }
    // Back gives 1004 with a run before it and 1104 without. A direction outside the list has
    // already returned 0 above, without the offset, so a caller can test for 0 to leave the stop
    // clip out.
    return (withRun ? 1000 : 1100) + base;
}

// Queues the whole catch for one fielder. A null player returns 0 with nothing touched. A null
// record also returns 0, but by then his reserve formation behaviour has been removed and he has
// been reset.
float DActManager::CatchAct(DPlayer* player, float CurTime, const BallPhysics* ball, const DHitCatchInfo* catchInfo) {
    if (!player) return 0.0f;
    if (IDFieldFormationManager* formation = dManager->FIELD_FORMATION_MANAGER()) {
        formation->RemoveReserveFormationBehaviour(player, CurTime, true);
    }
    // Has to come before the first act is queued below, since it clears the fielder for the new
    // catch.
    player->Reset(false);
    if (!catchInfo) return 0.0f;
    DPlayer& p = *player;

    const float T = catchInfo->Time;
    const Vector3 P = catchInfo->Position;
    const bool toEnd = catchInfo->IsToEndMotion;
    const DHitCatchMotionInfo* row = catchInfo->MotionInfo;
    // These defaults apply when the record has no motion row. In that case StateParameter,
    // CatchDelayEndTime and EndMotionTime are not written here.
    float m = DDefine::CatchReactionTime;
    int parameter = 0;
    if (row) {
        m = row->MotionTime;
        parameter = row->ParameterValue;
        p.StateParameter = parameter;
        // The row holds lengths of time and the fielder holds clock times: a catch at 3.0 with a
        // DelayTime of 0.5 gives 3.5.
        p.CatchDelayEndTime = T + row->DelayTime;
        p.EndMotionTime = T + row->CommonEndMotionTime;
        // After the catch he turns from P toward the point Mound_Dist out from home on the z axis,
        // over the row's delay. A catch that goes on into its end motion gets no such turn.
        if (row->DelayRotateType == 1 && !toEnd) {
            FixedTurn(p, T + 0.2f, row->DelayTime, P, Vector3(0.0f, 0.0f, DDefine::Mound_Dist));
        }
    }
    // A fielder on delay starts Pitcher_Delay later. SetupCatchMove compares this later start with
    // the start of the motion, so the delay alone can cost him the run.
    const float s = CurTime + (p.OnDelay() ? DDefine::Pitcher_Delay : 0.0f);
    p.SetParameterBool("HitCatchToEndMotion", toEnd);
    p.SetParameter("HitCatchType", parameter);

    // The approach is queued before the ClearNotStartAct calls below, so those calls meet the run
    // and stop animations it has just added. HitCatch is added after the clear so that it is not
    // dropped with them.
    const float result = SetupCatchMove(p, ball, s, T, P, row, m, catchInfo->IsLinedrive, catchInfo->IsAfterFence,
                                        catchInfo->MoveType);

    const float a = T - m;
    if (catchInfo->IsLinedrive && catchInfo->IsJumpCatch) {
        p.CrossFadeInFixedTime(kWaitState, 0.2f, 0, 0.0f);
        p.ClearNotStartAct(D_ACT_TYPE::Animation, a);
        p.AddActAnimation(a, "HitCatch");
    } else if (catchInfo->IsLinedrive) {
        p.ClearNotStartAct(D_ACT_TYPE::Animation, CurTime);
        if (p.DefenseRole() != E_PLAYER_POSITION::ePP_P || p.GetParameterBool("PRewind")) {
            // HitCatch starts at once rather than at a, and is held at a tenth of its speed until
            // a. With CurTime 1.0 and a = 1.4 it creeps for 0.4 s and then plays at full speed
            // into the catch. If a has already passed, min takes a, so the motion counts as begun
            // then.
            p.AddActAnimation(std::min(a, CurTime), "HitCatch");
            p.SetParameterFloat("LineDriveMotionSpeed", 0.1f);
            p.AddActParameter(a, "LineDriveMotionSpeed", 1.0f, false);
        } else {
            // The pitcher is still in his follow-through: slow it down into the catch.
            p.SetParameterFloat("PitchMotionSpeed", 0.25f);
            p.AddActParameter(a - 0.2f, "PitchMotionSpeed", 0.1f, true);
            p.SetParameterFloat("LineDriveMotionSpeed", 0.1f);
            p.AddActParameter(a, "LineDriveMotionSpeed", 1.0f, false);
            // Here HitCatch waits until a, unlike for the other fielders, so the slowed pitching
            // motion keeps the body up to that moment. A pitcher with PRewind set takes the branch
            // above.
            p.AddActAnimation(a, "HitCatch");
        }
    } else {
        p.ClearNotStartAct(D_ACT_TYPE::Animation, a);
        p.AddActAnimation(a, "HitCatch");
    }
    return result;
}

// Chooses how the fielder gets to the ball. If the catch motion would have to begin before he can
// start, he is moved straight to the point; otherwise the move type selects a routine. With s =
// 1.0, T = 1.5 and m = 0.8, a is 0.7 and there is no time to run. Line drives skip that test.
float DActManager::SetupCatchMove(DPlayer& p, const BallPhysics* ball, float s, float T, Vector3 P,
                                  const DHitCatchMotionInfo* data, float m, bool isLineDrive, bool isAfterFence,
                                  HIT_CATCH_MOVE_TYPE forceMoveType) {
    const float a = T - m;
    const Vector3 foot = p.FootStepPos();
    if (s > a && !isLineDrive) {
        // No time to run. The durations are the ones the motions were tuned with: the first
        // turn lasts s + 0.01 and the second the catch time, not the time left.
        p.AddActRotation(s, s + 0.01f, foot, P);
        FixedTurn(p, s + 0.01f, T, P, kHome);
        p.AddActMove(s, T, foot, Offset(p, P, AdjX(data), 0.0f), false);
        return T;
    }
    Move type = forceMoveType;
    // A line drive ignores the forced type and goes by its row. Without a row the reach-time
    // approach is the fallback.
    if (forceMoveType == Move::None || isLineDrive) type = data ? static_cast<Move>(data->MoveType) : Move::AT_BALL_REACH_TIME;

    switch (type) {
        case Move::AT_BALL_REACH_TIME: return ReachMove(p, s, T, P, data, m);
        case Move::GROUND_ARRIVE_AND_WAIT: return GroundArriveAndWait(p, s, T, P, m, isAfterFence);
        case Move::FLY_ARRIVE_AND_WAIT:
            if (Instance::INFO_CONTAINER() && Instance::INFO_CONTAINER()->isFoul &&
                p.DefenseRole() == E_PLAYER_POSITION::ePP_C) {
                return SetupCatchMove(p, ball, s, T, P, data, m, isLineDrive, isAfterFence,
                                      Move::CATCHER_FOUL_FLY_ARRIVE_AND_WAIT);
            }
            return FlyArriveAndWait(p, s, T, P, data, m);
        case Move::AT_BALL_REACH_TIME_2STEP: return TwoStep(p, s, T, P, data, m);
        case Move::FENCE_PLAY_MOVE: return FencePlayMove(p, ball, s, T, P);
        case Move::LINEDRIVE_MOVE: {
            const float dist = data ? data->ActStartAdjustDist : 0.0f;
            // A step is queued only if P is farther away than the adjustment. With dist = -0.5 and
            // P 0.4 m away, the shortened target would lie behind his feet, so he stays where he
            // is.
            if (Vector3::Distance(P, foot) > std::abs(dist)) {
                p.AddActMove(std::max(0.0f, a) + 0.2f, T, foot, Extend(foot, P, dist), false);
            }
            return T;
        }
        case Move::NO_MOTION_MOVE: {
            Vector3 E = Offset(p, P, AdjX(data), AdjZ(data));
            if (AdjZ(data) != 0.0f) E = Extend(foot, E, AdjZ(data));
            p.AddActMove(s, T, foot, E, false);
            p.AddActRotation(s, DDefine::Fast_Rotation_Time, foot, E);
            return T;
        }
        case Move::LOSE_BALL_CHASE: return LoseBallChase(p, s, T, P, data, m);
        case Move::FENCE_PLAY_ARRIVE_AND_WAIT: return FencePlayArriveAndWait(p, s, T, P, data, m);
        case Move::CATCHER_FOUL_FLY_ARRIVE_AND_WAIT: return CatcherFoulFly(p, s, T, P, data, m);
        default: return T;  // the standing catches
    }
}

// Queues the turn that goes with the catch motion, by the row's rotate type. The home turns start
// from E, because he has arrived there or nearly so when they play.
void DActManager::CatchTurn(DPlayer& p, float t, Vector3 E, Vector3 from, const DHitCatchMotionInfo* row, float m) {
    const int rotate = row ? row->RotateType : 0;
    // Mirrors the 90-degree types: TO_TARGET_90DEGREE turns a left-hander by -90.
    const float side = p.isLeftHand() ? -1.0f : 1.0f;
    switch (static_cast<Rotate>(rotate)) {
        case Rotate::None: break;
        case Rotate::TO_ZERO: FixedTurn(p, t, DDefine::Fast_Rotation_Time, E, kHome); break;
        case Rotate::TO_ZERO_DURING_CATCH_MOTION: FixedTurn(p, t, m, E, kHome); break;
        case Rotate::TO_TARGET_90DEGREE:
        case Rotate::TO_TARGET_MINUS90DEGREE:
            if (p.model()) {
                const float angle = (rotate == static_cast<int>(Rotate::TO_TARGET_90DEGREE) ? 90.0f : -90.0f) * side;
                p.AddActRotation(t, DDefine::Fast_Rotation_Time, E,
                                 E + CalculateUtility::RotateVectorToAngle(E - from, angle));
            }
            break;
        // The turn covers the motion and the delay after it: m = 0.8 with DelayTime 0.5 makes one
        // turn of 1.3 s.
        case Rotate::TO_ZERO_DURING_CATCH_MOTION_TO_DELAY_MOTION: FixedTurn(p, t, row->DelayTime + m, E, kHome); break;
        case Rotate::TO_ZERO_90DEGREE:
        case Rotate::TO_ZERO_MINUS90DEGREE:
            if (p.model()) {
                const float angle = (rotate == static_cast<int>(Rotate::TO_ZERO_90DEGREE) ? 90.0f : -90.0f) * side;
                // E is also the direction from home to E, so the angle is measured from that line.
                // The TO_TARGET types above measure it from his approach, E - from.
                FixedTurn(p, t, m, E, E + CalculateUtility::RotateVectorToAngle(E, angle));
            }
            break;
        default: p.AddActRotation(t, m, from, E); break;
    }
}

// Times the run so that he gets to E just as the ball does. With s = 1, T = 4 and m = 0.8 he
// starts running at 1, the catch turn and motion are due at 3.2, and the move itself goes on until
// 4.
float DActManager::ReachMove(DPlayer& p, float s, float T, Vector3 P, const DHitCatchMotionInfo* row, float m) {
    const Vector3 foot = p.FootStepPos();
    const float a = T - m;
    Vector3 E = Offset(p, P, AdjX(row), AdjZ(row));
    if (AdjZ(row) != 0.0f) E = Extend(foot, E, AdjZ(row));
    p.AddActMoveAccel(s, T, foot, E, false);
    const int r = RunTypeToward(p, E);
    RunAnimation(p, s, r);
    RunTurn(p, r, E, s);
    // The catch turn is held back to Run_Rotate_End_Time when a comes earlier.
    CatchTurn(p, std::max(a, DDefine::Run_Rotate_End_Time), E, foot, row, m);
    HeadLook(p, r, s, a);
    return T;
}

// Gets him to the point early and lets him wait there. R is his arrival at tough speed and A the
// earlier of R and a. With s = 1.0, a reach time of 1.8 and a = 3.5, he arrives at 2.8 and waits
// 0.7 s. If R is later than a, the move is squeezed to end at a.
float DActManager::GroundArriveAndWait(DPlayer& p, float s, float T, Vector3 P, float m, bool isAfterFence) {
    const Vector3 foot = p.FootStepPos();
    const float a = T - m;
    const float R = s + p.Catch_Reach_Time(P, HIT_CATCH_SPEED_TYPE::ToughSpeed);
    const float A = std::min(a, R);
    // The catcher, and catches flagged isAfterFence, get no turn toward home in this approach.
    const bool faceHome = !isAfterFence && p.DefenseRole() != E_PLAYER_POSITION::ePP_C;
    const int r = RunTypeToward(p, P);
    HeadLook(p, r, s, T);
    if (s < a) {
        // With 0.25 s or less to go a run clip has no room, so the stop clip alone covers the
        // move.
        if (s < A - 0.25f) {
            RunAnimation(p, s, r);
            RunTurn(p, r, P, s);
        }
        RunStop(p, A - DDefine::Ground_Arrive_Stop_Time, 3001);
        if (faceHome) p.AddActRotation(A - DDefine::Ground_Arrive_Stop_Time, DDefine::Fast_Rotation_Time, foot, kHome);
    }
    p.AddActMoveAccel(s, A, foot, P, false);
    if (faceHome) p.AddActRotation(A, DDefine::Default_Rotation_Time, foot, kHome);
    return A;
}

// Brings him under a fly ball at an unhurried speed and returns his arrival time c. F is the row's
// starting spot near the catch point, and E adds the row's sideways catch shift to it.
float DActManager::FlyArriveAndWait(DPlayer& p, float s, float T, Vector3 P, const DHitCatchMotionInfo* row, float m) {
    const Vector3 foot = p.FootStepPos();
    const float a = T - m;
    const Vector3 F = Offset(p, P, row ? row->ActStartPosAdjustX : 0.0f, row ? row->ActStartPosAdjustZ : 0.0f);
    const Vector3 E = Offset(p, F, AdjX(row), 0.0f);
    const float d = Vector3::Distance(foot, E);
    const DEFENSE_DIRECTION D = DPlayerFunc::CalcDirection2(p.isLeftHand(), foot, E, kHome - E);
    float c = 0.0f;
    if (d < 5.0f) {
        c = s + p.Catch_Reach_Time(E, HIT_CATCH_SPEED_TYPE::SafeSpeed);
        p.AddActMove(s, c, foot, E, false);
    } else {
        // Run to 2 m short, then settle under the ball.
        const float v = p.Safe_Speed_By_Dist(d - 2.0f);
        const Vector3 G = Extend(foot, E, -2.0f);
        // For d = 12 and v = 5 the 10 m run takes 2 s, and the last 2 m take a fixed 0.7 s.
        // Starting at 1.0 he arrives at 3.7.
        const float run = s + (d - 2.0f) / v;
        p.AddActMove(s, run, foot, G, false);
        c = run + 0.7f;
        p.AddActMove(run, c, G, E, false);
    }
    const int r = RunTypeToward(p, E);
    int stop = 0;
    float stopAt = s;
    // A run clip needs more than 1.5 s of travel. Starting at 1.0, an arrival at 3.7 gives a run
    // at 1.0 and a stop from the 1000 group at 2.7; an arrival at 2.2 gives just a stop from the
    // 1100 group at 1.0.
    if (c - 1.0f > s + 0.5f) {
        RunAnimation(p, s, r);
        RunTurn(p, r, F, s);
        stop = FlyRunStopType(D, true);
        stopAt = c - 1.0f;
    } else {
        stop = FlyRunStopType(D, false);
    }
    if (stop != 0) RunStop(p, stopAt, stop);
    // He faces home 0.3 s after arriving, or at the start of the catch motion if that is sooner.
    p.AddActRotation(std::min(c + 0.3f, a), DDefine::Fast_Rotation_Time, foot, kHome);
    // He calls for the ball only if more than 2 s lie between his arrival and the catch motion.
    // The call starts 1 s after he arrives.
    if (a > c + 2.0f) p.AddActAnimation(c + 1.0f, "CallPlay", "CallPlayType", Engine::Random::Range(0, 4));
    HeadLook(p, r, s, c);
    return c;
}

// Runs to a first stop F by the start of the catch motion, then makes a second short move to E
// during it. Without time or a row it becomes a plain reach-time approach. It returns a, the end
// of the first leg, not the catch time.
float DActManager::TwoStep(DPlayer& p, float s, float T, Vector3 P, const DHitCatchMotionInfo* row, float m) {
    const Vector3 foot = p.FootStepPos();
    const float a = T - m;
    if (s > a || !row) return ReachMove(p, s, T, P, row, m);
    Vector3 E = Offset(p, P, row->CatchPosAdjustX, 0.0f);
    Vector3 F = Offset(p, E, row->ActStartPosAdjustX, row->ActStartPosAdjustZ);
    if (row->ActStartAdjustDist != 0.0f) F = Extend(foot, F, row->ActStartAdjustDist);
    if (row->CatchPosAdjustZ != 0.0f) E = Extend(foot, E, row->CatchPosAdjustZ);
    // A first stop behind the catch point, or one too slow to reach, is no two-step approach.
    if (Vector3::Distance(F, E) > Vector3::Distance(foot, E) || Vector3::Distance(F, foot) / (a - s) < 3.0f) {
        return ReachMove(p, s, T, P, row, m);
    }
    p.AddActMove(s, a, foot, F, false);
    // The second leg leaves SecondMoveTime after the motion starts and still ends at T, so a
    // larger value makes it shorter and faster.
    p.AddActMove(a + row->SecondMoveTime, T, F, E, true);
    const int r = RunTypeToward(p, E);
    RunAnimation(p, s, r);
    p.AddActRotation(s + RunnerAIFunc::GetRunStartRotateDelay(p.DefenseRole(), r),
                     RunnerAIFunc::GetRunStartRotateDuration(r), foot,
                     DPlayerFunc::GetRotateTarget_ByRunType(r, p.isLeftHand(), foot, F));
    const float t = std::max(a, DDefine::Run_Rotate_End_Time);
    if (p.DefenseRole() == E_PLAYER_POSITION::ePP_C) {
        // The catcher turns toward E over the motion, whatever rotate type the row names.
        p.AddActRotation(t, m, F, E);
    } else {
        CatchTurn(p, t, E, F, row, m);
    }
    HeadLook(p, r, s, a);
    return a;
}

// Plays a ball off the fence in two legs: to the waiting point Q by time q, then to P for the
// catch at T. FencePlay_Reach_Time fills in Q, q and w. Without a ball nothing is queued and T is
// returned.
float DActManager::FencePlayMove(DPlayer& p, const BallPhysics* ball, float s, float T, Vector3 P) {
    if (!ball) return T;
    const Vector3 foot = p.FootStepPos();
    const float tf = ball->FenceImpactTime;
    Vector3 Q;
    float q = 0.0f, w = 0.0f;
    p.FencePlay_Reach_Time(tf, ball->FenceImpactForce, ball->GetPosition(tf), P, Q, q, w);
    const int r = RunTypeToward(p, P);
    const float turnDelay = RunnerAIFunc::GetRunStartRotateDelay(p.DefenseRole(), r);
    p.AddActRotation(s + turnDelay, DDefine::Run_Rotate_Duration, foot, Q);
    p.AddActMoveAccel(s, q, foot, Q, false);
    if (s < q - 0.5f) {
        RunAnimation(p, s, r);
        RunTurn(p, r, Q, s);
    }
    float angle = 0.0f;
    const DEFENSE_DIRECTION side = DPlayerFunc::CalcDirection_WideSide(Q - foot, p.isLeftHand(), P - Q, angle);
    // The stop clip depends on which hand's side the second leg leads to, seen from his first run.
    RunStop(p, q - 0.5f, side == DEFENSE_DIRECTION::ForeHand ? 11 : 12);
    p.AddActRotation(tf + w + turnDelay, DDefine::Run_Rotate_Duration, Q, P);
    // He leaves Q only after the ball has hit the fence: with tf = 3.0 and w = 0.4 the second leg
    // runs from 3.4 to T.
    p.AddActMoveAccel(tf + w, T, Q, P, false);
    RunAnimation(p, tf + w, 33);
    HeadLook(p, r, s, q);
    return q - 0.5f;
}

// Sends a fielder after a loose ball. The sideways shift is taken across his own path from foot to
// P and not across the line from home, which is why Offset is not used.
float DActManager::LoseBallChase(DPlayer& p, float s, float T, Vector3 P, const DHitCatchMotionInfo* row, float m) {
    const Vector3 foot = p.FootStepPos();
    const float a = T - m;
    const float ax = p.isLeftHand() ? -AdjX(row) : AdjX(row);
    Vector3 E = CalculateUtility::CalcAdjustXZPosition(P - foot, foot, P, ax, 0.0f);
    if (AdjZ(row) != 0.0f) E = Extend(foot, E, AdjZ(row));
    p.AddActMove(s, T, foot, E, false);
    // Too late for a run: the move is kept, but he gets just a turn and no run clip.
    if (s > a) {
        p.AddActRotation(a, DDefine::Run_Rotate_Duration, foot, E);
        return T;
    }
    int r = DPlayerFunc::GetDirectionalRunType(&p, static_cast<int>(DEFENSE_RUN_TYPE::RunToBase), E, p.forwadVector());
    if (a < DDefine::Run_Rotate_Duration + DDefine::Run_Rotate_Delay) r = 203;
    RunAnimation(p, s, r);
    RunTurn(p, r, E, s);
    return T;
}

// Like GroundArriveAndWait, but with no turn to home and with a fallback: if tough speed does not
// bring him there by a, he takes the reach-time approach. Past that test R is not later than a, so
// R serves as the arrival time without a min.
float DActManager::FencePlayArriveAndWait(DPlayer& p, float s, float T, Vector3 P, const DHitCatchMotionInfo* row,
                                          float m) {
    const Vector3 foot = p.FootStepPos();
    const float a = T - m;
    const float R = s + p.Catch_Reach_Time(P, HIT_CATCH_SPEED_TYPE::ToughSpeed);
    if (a < R) return ReachMove(p, s, T, P, row, m);
    const int r = RunTypeToward(p, P);
    HeadLook(p, r, s, T);
    if (s < a) {
        if (s < R - 0.25f) {
            RunAnimation(p, s, r);
            RunTurn(p, r, P, s);
        }
        RunStop(p, R - DDefine::Ground_Arrive_Stop_Time, 3001);
    }
    p.AddActMoveAccel(s, R, foot, P, false);
    return R;
}

// Moves the catcher under a foul fly. If time or distance is short he makes one move to E and
// stops there. Otherwise he covers StandUp_Dist up to time U and runs the remaining k metres at
// tough speed, so k = 6 at 6 m/s brings him there 1 s after U.
float DActManager::CatcherFoulFly(DPlayer& p, float s, float T, Vector3 P, const DHitCatchMotionInfo* row,
                                  float m) {
    const Vector3 foot = p.FootStepPos();
    const float a = T - m;
    const Vector3 F = Offset(p, P, row ? row->ActStartPosAdjustX : 0.0f, row ? row->ActStartPosAdjustZ : 0.0f);
    const Vector3 E = Offset(p, F, AdjX(row), 0.0f);
    const float d = Vector3::Distance(foot, E);
    const float U = DDefine::Catcher_FoulFly_StandUp_Time;
    if (a < U || d < DDefine::Catcher_FoulFly_StandUp_Dist) {
        const float start = s + DDefine::Catcher_FoulFly_StandUp_Delay;
        p.AddActRotation(start, DDefine::Run_Rotate_Duration, foot, E);
        const float A = std::min(a, U);
        p.AddActMove(start, A, foot, E, false);
        RunStop(p, A, 4001);
        return A;
    }
    // Stand up out of the crouch first, then run the rest.
    const Vector3 K = foot + (E - foot).normalized() * DDefine::Catcher_FoulFly_StandUp_Dist;
    p.AddActMove(s, U, foot, K, false);
    p.AddActRotation(s, DDefine::Run_Rotate_Duration, foot, E);
    const float k = Vector3::Distance(K, E);
    const float A = U + k / p.Tough_Speed_By_Dist(k);
    RunAnimation(p, U, 33);
    RunStop(p, A, 4001);
    p.AddActMove(U, A, K, E, false);
    return A;
}

// Replaces the rest of a catch with the juggle. The catch-end behaviour and the queued animations
// go first, as one of them coming due could otherwise take over from the juggle clip. The clip
// fades in at once, while the turn toward targetPos waits for time.
void DActManager::JuggleAct(DPlayer* p, float time, Vector3 targetPos) {
    if (!p) return;
    DActFunc::RemoveCatchEndBehaviour(p);
    p->ClearNotStartAct(D_ACT_TYPE::Animation, -1.0f);
    p->CrossFadeInFixedTime("DEFENDER.DEFENSE.ERROR.JUGGLE", 0.2f, 0, 0.0f);
    p->AddActRotation(time, DDefine::Default_Rotation_Time, p->FootStepPos(), targetPos);
}

}  // namespace Vesk::Mechanism
