/*
 * Turns one formation event into entries of an umpire's act list: set position, move, rotate and
 * animation. The constructor notes which bases have runners and runs Setup, which branches on
 * BehavType. The helpers share M_StartPos, M_EndPos, R_LookAtTarget and the start and end times,
 * and each act is written with the values they hold at that moment, so the order of the calls
 * matters. SetAnimationParameter picks the animator parameter from the same state, and some moves
 * in turn depend on that choice. Nothing here advances with time.
 */
#include "mechanism/umpire/JudgementFormationBehaviour.h"

#include "engine/math/Random.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/umpire/Judge.h"
#include "mechanism/umpire/JudgeDefenseView.h"
#include "mechanism/umpire/JudgementFormationFunction.h"

namespace Vesk::Mechanism {

using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using Type = JUDGEMENT_FORMATION_BEHAVIOUR_TYPE;
using Act = JUDGEMENT_ACTION_TYPE;
using P = E_PARAMETER_JUDGE;

namespace {

constexpr Vector3 HomePlate{0.0f, 0.0f, 0.0f};
// The same spot as the home umpire's entries in JudgementFormationFunction::ReadySpot and
// MoveTarget. Setup compares his position with it on a steal of home, so the three must change
// together.
constexpr Vector3 HomeReadySpot{0.0f, 0.0f, -2.6f};

// Gives None for a role outside the four umpires; Set_LookAtTarget then leaves the old target in
// place.
MBaseType OwnBase(Role role) {
    switch (role) {
        case Role::ePP_JUDGE_H: return MBaseType::BaseH;
        case Role::ePP_JUDGE_1B: return MBaseType::Base1;
        case Role::ePP_JUDGE_2B: return MBaseType::Base2;
        case Role::ePP_JUDGE_3B: return MBaseType::Base3;
        default: return MBaseType::None;
    }
}

// A range test on the enum's numbers, so the batted-ball types must stay one unbroken block from
// Infield_Hit_P to Outfield_Hit_RF.
bool IsBattedBall(Type type) {
    return static_cast<int>(type) >= static_cast<int>(Type::Infield_Hit_P) &&
           static_cast<int>(type) <= static_cast<int>(Type::Outfield_Hit_RF);
}

// The inside flag of the home, first and third umpires on a batted ball by the fielder.
bool InsideOnBattedBall(Type type, Role role) {
    // Third is inside on every batted ball, so the switch decides only for the others.
    // Infield_Hit_1B, for example, puts home inside but not first.
    if (role == Role::ePP_JUDGE_3B) return true;
    switch (type) {
        case Type::Infield_Hit_P:
        case Type::Infield_Hit_C:
        case Type::Infield_Hit_3B:
        case Type::Infield_Hit_SS: return true;
        case Type::Infield_Hit_1B: return role == Role::ePP_JUDGE_H;
        default: return false;
    }
}

bool HasActor(Role role) { return Instance::GetActor(role) != nullptr; }

}  // namespace

// The runners are read once, here; a runner who leaves his base later does not change this
// reaction. Without an umpire Setup is skipped, isStart stays false and no act is written.
JudgementFormationBehaviour::JudgementFormationBehaviour(Judge* umpire, Role role, Type type, Vector3 startPos,
                                                         float startTime, bool isFlyOut)
    : BehavType(type), judgement(umpire), M_StartPos(startPos), judgeRole(role) {
    runner1B = HasActor(Role::ePP_RUNNER_1B);
    runner2B = HasActor(Role::ePP_RUNNER_2B);
    runner3B = HasActor(Role::ePP_RUNNER_3B);
    IsFlyOut = isFlyOut;
    if (judgement) Setup(startTime);
}

void JudgementFormationBehaviour::Reset() {
    if (judgement) judgement->Reset(false);
}

void JudgementFormationBehaviour::Setup(float startTime) {
    Judge& j = *judgement;
    noRunner = !runner1B && !runner2B && !runner3B;
    if (noRunner) isInsidePos = false;
    // A runner on third alone does not bring the second-base umpire inside here; the batted-ball
    // branch below uses a wider test.
    if (Is2B() && (runner1B || runner2B)) isInsidePos = true;
    // Both times start equal, so an act written before a move has zero length. SetEndPos_Move and
    // Set_Rewind_Move push the end time out.
    StartBehavTime = EndBehavTime = startTime;
    isStart = true;
    // The default end is where he stands now, which holds for branches that give him no new
    // target.
    M_EndPos = j.GetPos();

    switch (BehavType) {
        case Type::Ready_Stand:
        case Type::Ready: {
            // Stored on the umpire before SetAnimationParameter, which reads the flag back from
            // him.
            j.isInside = isInsidePos;
            const Vector3 look = Is2B() && isInsidePos ? Utility::GetBasePos(MBaseType::Base3) : HomePlate;
            // Goes before the rotation, because the rotate act is written with the M_StartPos that
            // this call fills in.
            SetReadyPosition();
            SetRotateTargetPosition(look, false);
            SetAnimationParameter();
            break;
        }
        case Type::Additional_Ready:
            SetRotateTargetBasePos();
            SetAnimationParameter();
            break;
        case Type::Rewind:
            // Drops the queued acts first, so the list then holds only this sequence: stand at the
            // saved spot, play the motion, move and turn.
            j.ClearActList();
            SetRewindPosition();
            // Must come before Set_Rewind_Move, whose side step depends on the motion chosen here.
            SetAnimationParameter();
            if (Is2B() && noRunner) break;
            M_StartPos = j.Rewind_StartPos;
            Set_Rewind_Move();
            Set_LookAtTarget();
            // Written after the move, when EndBehavTime already covers it, so the turn is spread
            // over the same span as the move.
            j.SetActList(Act::Rotate, true, 0, StartBehavTime, EndBehavTime, M_EndPos, R_LookAtTarget, 0.0f);
            break;
        case Type::Hold2B:
        case Type::StealTo2B:
            if (Is2B()) {
                // Sends him to the inside target at walking speed. The flag is set on this object
                // only; SetAnimationParameter replaces it with the umpire's own.
                isInsidePos = true;
                SetEndPos_Move();
                SetRotateTargetBasePos();
            }
            SetAnimationParameter();
            break;
        case Type::StealTo3B:
            if (judgeRole == Role::ePP_JUDGE_3B) {
                isInsidePos = true;
                // Makes his present spot the move target before SetRotateTargetBasePos reads that
                // target back; no move act is written.
                j.SetMoveTargetPos(M_EndPos);
                SetRotateTargetBasePos();
            }
            SetAnimationParameter();
            break;
        case Type::StealToHB:
        case Type::WildPitch:
            if (!IsHome()) break;
            // Worked out before the motion is chosen. On a steal of home he gets tHB_Turn and its
            // side step only from the ready spot; anywhere else he gets tReady, which has no
            // offset. A wild pitch does not read the flag.
            needMove = j.GetPos() == HomeReadySpot;
            SetAnimationParameter();
            Set_Rewind_Move();
            break;
        case Type::HomeRun:
            // SetAnimationParameter passes the angle into the animation act, so it has to be set
            // first; in branches that leave it alone it stays 0.
            turn_angle = j.Calc_Turn_To_Ball_Angle();
            SetAnimationParameter();
            break;
        case Type::Out: {
            Priority = true;
            M_EndPos = j.MoveTargetPos;
            const IDHitCatchManager* hc = JudgeDefenseView::HitCatch();
            // While a fly is set up and its play is not done, he keeps his current move target and
            // is not turned to his base. Otherwise, or without a hit-catch manager, he stops where
            // he stands and faces it.
            const bool flyInTheAir = hc && hc->IsFly() && hc->SetupDone && !hc->PlayDone;
            if (!flyInTheAir) {
                j.SetMoveTargetPos(j.GetPos());
                SetRotateTargetBasePos();
            }
            SetAnimationParameter();
            break;
        }
        case Type::Safe:
            Priority = true;
            M_StartPos = M_EndPos = j.MoveTargetPos;
            // No fly check here, unlike Out: he stops at his present spot and turns to his base at
            // once.
            j.SetMoveTargetPos(j.GetPos());
            SetRotateTargetBasePos();
            SetAnimationParameter();
            break;
        case Type::Fly_Out:
            Priority = true;
            M_StartPos = M_EndPos = j.GetPos();
            R_CurLookPos = HomePlate;
            // Saves the spot a later Rewind puts him back on.
            j.SetRewind_StartPos(M_StartPos);
            j.SetMoveTargetPos(M_EndPos);
            j.SetRewind_RotatePos(HomePlate);
            // Marks the umpire himself. The choice between tFly_Out and tOut_Normal for an Out
            // reads this object's IsFlyOut, which comes from the constructor.
            j.isFlyOut = true;
            turn_angle = j.Calc_Turn_To_Ball_Angle();
            j.SetActList(Act::Rotate, false, 0, StartBehavTime, EndBehavTime, M_StartPos, HomePlate, 0.0f);
            SetAnimationParameter();
            break;
        case Type::Rotate_To_1Base:
        case Type::Rotate_To_2Base:
        case Type::Rotate_To_3Base:
        case Type::Rotate_To_HBase: {
            turn_angle = j.Calc_Target_Base_Angle();
            // The offset from Rotate_To_1Base plus one is the base number, so Rotate_To_1Base
            // gives 0 + 1 = 1. The rotate types must keep the order of the bases in MBaseType.
            const auto base = static_cast<MBaseType>(static_cast<int>(BehavType) - static_cast<int>(Type::Rotate_To_1Base) + 1);
            j.SetActList(Act::Rotate, true, 0, StartBehavTime, EndBehavTime, M_StartPos, Utility::GetBasePos(base), 0.0f);
            SetAnimationParameter();
            break;
        }
        default:
            if (IsBattedBall(BehavType)) {
                // Replaces the flag from the top of Setup. For second base any runner counts here,
                // even one on third alone, though SetupHit then keeps him in place in that case.
                isInsidePos = Is2B() ? !noRunner : InsideOnBattedBall(BehavType, judgeRole);
                SetupHit();
            }
            SetAnimationParameter();
            break;
    }
}

void JudgementFormationBehaviour::SetupHit() {
    Judge& j = *judgement;
    // Starts from where he stands, not from the startPos given to the constructor, and saves that
    // spot for a Rewind.
    M_StartPos = j.GetPos();
    j.SetRewind_StartPos(M_StartPos);
    j.isInside = isInsidePos;
    if (!Is2B()) {
        // Comes before the rotation below because it fills in both R_LookAtTarget, the spot he
        // runs to, and EndBehavTime. First and third therefore turn toward their destination in
        // the course of the run.
        SetEndPos_Move();
        j.SetRewind_RotatePos(HomePlate);
        if (judgeRole == Role::ePP_JUDGE_1B || judgeRole == Role::ePP_JUDGE_3B) {
            SetRotateTargetPosition(R_LookAtTarget, true);
        }
        return;
    }
    if (noRunner || OnlyRunnerOn3B()) {
        // Nobody to cover at second: he stays and only watches the ball.
        M_EndPos = j.GetPos();
        R_CurLookPos = HomePlate;
        j.SetRewind_StartPos(M_StartPos);
        j.SetMoveTargetPos(M_EndPos);
        j.SetRewind_RotatePos(HomePlate);
        turn_angle = j.Calc_Turn_To_Ball_Angle();
        return;
    }
    SetupHitInside();
}

// Reached only with a runner on first or second, so isInsidePos is true. The spot equals
// MoveTarget's inside entry for second base, which SetEndPos_Move writes over it; keep the two
// equal.
void JudgementFormationBehaviour::SetupHitInside() {
    Judge& j = *judgement;
    if (isInsidePos) {
        M_EndPos = R_LookAtTarget = {1.5f, 0.0f, 34.0f};
        j.SetMoveTargetPos(M_EndPos);
    }
    SetEndPos_Move();
    j.SetMoveTargetPos(M_EndPos);
    j.SetRewind_RotatePos(M_EndPos);
}

void JudgementFormationBehaviour::SetReadyPosition() {
    // For an unknown role ReadySpot leaves M_StartPos alone, so the constructor's startPos is
    // used.
    JudgementFormationFunction::ReadySpot(judgeRole, isInsidePos, M_StartPos);
    judgement->SetActList(Act::SetPos, false, 0, StartBehavTime, EndBehavTime, M_StartPos, M_StartPos, 0.0f);
}

void JudgementFormationBehaviour::SetRotateTargetPosition(Vector3 target, bool lerp) {
    judgement->SetActList(Act::Rotate, lerp, 0, StartBehavTime, EndBehavTime, M_StartPos, target, 0.0f);
}

void JudgementFormationBehaviour::Set_LookAtTarget() {
    const MBaseType base = OwnBase(judgeRole);
    if (base != MBaseType::None) R_LookAtTarget = Utility::GetBasePos(base);
}

// Turns him to his own base at once, with no lerp and zero length. It also resets M_EndPos to the
// move target and EndBehavTime to the start, so a following animation act does not inherit the
// span of an earlier move; that move act was already written with its own end.
void JudgementFormationBehaviour::SetRotateTargetBasePos() {
    Vector3 look = HomePlate;
    if (BehavType != Type::Ready_Stand && BehavType != Type::Ready) {
        Set_LookAtTarget();
        look = R_LookAtTarget;
    }
    M_EndPos = judgement->MoveTargetPos;
    EndBehavTime = StartBehavTime;
    judgement->SetActList(Act::Rotate, false, 0, StartBehavTime, StartBehavTime, judgement->MoveTargetPos, look, 0.0f);
}

void JudgementFormationBehaviour::SetRewindPosition() {
    M_StartPos = judgement->Rewind_StartPos;
    judgement->SetActList(Act::SetPos, false, 0, StartBehavTime, EndBehavTime, M_StartPos, M_StartPos, 0.0f);
}

void JudgementFormationBehaviour::SetEndPos_Move() {
    Judge& j = *judgement;
    Vector3 target;
    // A role without a target keeps the earlier M_EndPos and R_LookAtTarget.
    if (JudgementFormationFunction::MoveTarget(judgeRole, isInsidePos, target)) M_EndPos = R_LookAtTarget = target;
    j.SetMoveTargetPos(M_EndPos);
    // The second-base umpire walks to his inside spot; every other move is a run.
    const float speed = Is2B() && isInsidePos ? DDefine::Judgement_Walk_Speed : DDefine::Judgement_Move_Speed;
    // Distance over speed: from (2.5, 0, 35) to (1.5, 0, 34) is about 1.41, so the walk ends 1.41
    // / Judgement_Walk_Speed after the start. A zero distance ends at once.
    EndBehavTime = StartBehavTime + Vector3::Distance(M_StartPos, M_EndPos) / speed;
    j.SetActList(Act::Move, false, 0, StartBehavTime, EndBehavTime, M_StartPos, M_EndPos, 0.0f);
}

void JudgementFormationBehaviour::Set_Rewind_Move() {
    // Has to run first: it sets the move target and the role's motion time. The length of this
    // move comes from that time, not from distance and speed as in SetEndPos_Move.
    Adjust_Rewind_Position_And_Time();
    EndBehavTime = StartBehavTime + judgement->rewind_Motion_MoveTime;
    judgement->SetActList(Act::Move, false, 0, StartBehavTime, EndBehavTime, M_StartPos, judgement->MoveTargetPos,
                          0.0f);
}

void JudgementFormationBehaviour::Adjust_Rewind_Position_And_Time() {
    float dx = 0.0f;
    float dz = 0.0f;
    switch (MotionParameter) {
        case P::tHB_Turn: {
            const Actor* batter = Instance::GetActor(Role::ePP_BATTER);
            // He steps to a side by the batter's hand: from (0, 0, -2.6) a left-handed batter
            // gives (-2.1, 0, -2.9), a right-handed or absent one (2.1, 0, -2.9).
            dx = batter && batter->isLeftHand ? -2.1f : 2.1f;
            dz = -0.3f;
            break;
        }
        case P::tHB_WildPitch_Left:
            dx = -1.75f;
            dz = 1.0f;
            break;
        case P::tHB_WildPitch_Right:
            dx = 1.75f;
            dz = 1.25f;
            break;
        default: break;
    }
    // With no offset the move ends where he stood when Setup began. On a Rewind that takes him
    // from the saved spot back to there.
    M_EndPos = M_EndPos + Vector3{dx, 0.0f, dz};
    judgement->SetMoveTargetPos(M_EndPos);
    switch (judgeRole) {
        case Role::ePP_JUDGE_H: judgement->Set_Rewind_Motion_Time(DDefine::Judgement_HB_MoveMotionTime); break;
        case Role::ePP_JUDGE_1B: judgement->Set_Rewind_Motion_Time(DDefine::Judgement_1B_MoveMotionTime); break;
        case Role::ePP_JUDGE_2B: judgement->Set_Rewind_Motion_Time(DDefine::Judgement_2B_MoveMotionTime); break;
        case Role::ePP_JUDGE_3B: judgement->Set_Rewind_Motion_Time(DDefine::Judgement_3B_MoveMotionTime); break;
        default: judgement->Set_Rewind_Motion_Time(0.0f); break;
    }
}

void JudgementFormationBehaviour::SetAnimationParameter() {
    Judge& j = *judgement;
    // The umpire's stored flag wins over the one worked out in Setup, so a branch that wants its
    // own value to count here must write it to the umpire first.
    isInsidePos = j.isInside;
    MotionParameter = ChooseMotionParameter();
    j.SetAnimParamType(MotionParameter);
    // The inning-end call comes in two variants, picked evenly.
    const int random = BehavType == Type::InningEnd ? Engine::Random::Range(0, 2) : 1000;
    j.SetActList(Act::Animation, false, random, StartBehavTime, EndBehavTime, M_StartPos, M_EndPos, turn_angle);
}

E_PARAMETER_JUDGE JudgementFormationBehaviour::ChooseMotionParameter() const {
    const bool home = IsHome();
    const bool first = judgeRole == Role::ePP_JUDGE_1B;
    const bool third = judgeRole == Role::ePP_JUDGE_3B;
    // Setup runs once and chooses once, so this is still none: a role with no part in the event
    // gets none.
    const P keep = MotionParameter;
    switch (BehavType) {
        case Type::Ready_Stand: return P::tReady_Stand;
        case Type::Ready:
            if (home) return P::bThrow;
            return Is2B() && isInsidePos ? P::tThrow_2B_Inside : P::tThrow;
        case Type::Additional_Ready: return P::tThrow;
        case Type::Ready_End:
        case Type::HomeRun: return P::tHit;
        case Type::Rewind: {
            if (home) {
                if (!runner3B) return P::tHit;
                const IRunnerAI* r3 = Instance::GetRunner(Role::ePP_RUNNER_3B);
                // Only a runner on third who is heading home makes the umpire turn aside; if he
                // stays, the parameter is kept. The tHB_Turn picked here also brings the side step
                // in Adjust_Rewind_Position_And_Time.
                return r3 && r3->targetBase() == MBaseType::BaseH ? P::tHB_Turn : keep;
            }
            if (Is2B()) return noRunner || OnlyRunnerOn3B() ? P::tHit : P::t2B_Turn_Ready;
            // The flag comes from the umpire, where a Ready or batted-ball setup stores it; a
            // Rewind does not work it out again.
            return isInsidePos ? P::tLeft_Turn_1B3B : P::tRight_Turn_1B3B;
        }
        case Type::Hold1B: return first ? P::tReady : keep;
        case Type::Hold2B:
        case Type::StealTo2B: return Is2B() ? P::t2B_Turn_Ready : keep;
        case Type::Hold3B:
        case Type::StealTo3B: return third ? P::tReady : keep;
        case Type::Strike: return home ? P::tStrike : keep;
        case Type::Ball:
        case Type::BaseOnBall:
        case Type::IBB:
        case Type::HitByPitch: return home ? P::tBall : keep;
        case Type::StrikeOut: return home ? P::tSO : P::tHit;
        case Type::StealToHB:
        case Type::Rotate_To_HBase:
            if (!home) return keep;
            // Rotate_To_HBase never sets needMove, so it gives tReady.
            return needMove ? P::tHB_Turn : P::tReady;
        case Type::WildPitch:
            if (!home) return keep;
            // The side also fixes the step that follows: from (0, 0, -2.6) left ends at (-1.75, 0,
            // -1.6) and right at (1.75, 0, -1.35).
            return judgement->bCalc_WildPitch_Dir() ? P::tHB_WildPitch_Left : P::tHB_WildPitch_Right;
        case Type::InningEnd: return P::iInningEndRand;
        case Type::Fair_1B: return first ? P::tFair_1B : P::tHit;
        case Type::Fair_3B: return third ? P::tFair_3B : P::tHit;
        case Type::Foul: return home ? P::tFoul : P::tHit;
        // Home signals each kind of foul; on these four types the umpire on that line signals too,
        // and the rest get tHit.
        case Type::Inside_Foul_1B: return home ? P::tFoul : first ? P::tFoul_Common : P::tHit;
        case Type::Inside_Foul_3B: return home ? P::tFoul : third ? P::tFoul_Common : P::tHit;
        case Type::Outside_Foul_1B: return home ? P::tFoul : first ? P::tFoul_1B : P::tHit;
        case Type::Outside_Foul_3B: return home ? P::tFoul : third ? P::tFoul_3B : P::tHit;
        case Type::Out: return IsFlyOut ? P::tFly_Out : P::tOut_Normal;
        case Type::Safe: return P::tSafe_Normal;
        case Type::Fly_Out:
        case Type::Rotate_To_1Base:
        case Type::Rotate_To_2Base:
        case Type::Rotate_To_3Base: return P::fTurn_Angle;
        default:
            if (!IsBattedBall(BehavType)) return keep;
            if (home) return P::tHit;
            // Must agree with the test in SetupHit: where he stays he gets tHit, where he walks
            // inside he gets tMove.
            if (Is2B()) return noRunner || OnlyRunnerOn3B() ? P::tHit : P::tMove;
            return P::tMove;
    }
}

}  // namespace Vesk::Mechanism
