/*
 * Turns one formation behaviour into the movements, turns and animations its fielder will play.
 * FieldFormationAct checks that the player, his model and the ball exist, then builds a
 * short-lived Acts object that notes his foot position and the behaviour's times and picks a
 * recipe by action type. A typical recipe first clears the old movement and then queues new acts
 * on the player at clock times, so clearing has to come before adding. Some recipes also write an
 * adjusted end point back into the behaviour. LookPoint gives the waiting and approaching recipes
 * the spot to face.
 */
#include "mechanism/formation/FormationActBuilder.h"

#include "engine/math/Random.h"
#include "mechanism/actors/ActorObject.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/DActFunc.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/formation/DFieldFormationBehaviour.h"
#include "mechanism/formation/DFieldFormationFunction.h"
#include "mechanism/formation/DFieldFormationManager.h"
#include "mechanism/formation/FormationQueries.h"
#include "mechanism/hub/BaseNumbers.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/FieldPlane.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"

namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;
using Kind = FIELD_FORMATION_BEHAVIOUR;
using Role = E_PLAYER_POSITION;
using Dir = DEFENSE_DIRECTION;

constexpr int ForwardRun = 33;
constexpr int SlowRun = static_cast<int>(DEFENSE_RUN_TYPE::Slow);
constexpr int FastRun = static_cast<int>(DEFENSE_RUN_TYPE::Fast);
constexpr int PitcherFastRun = static_cast<int>(DEFENSE_RUN_TYPE::PitcherFast);
constexpr float DefaultTurn = DDefine::Default_Rotation_Time;
constexpr float FastTurn = DDefine::Fast_Rotation_Time;

// Empty both when no query is installed and when the query has nothing to report, so callers need
// a fallback for each detail they take from it.
std::optional<FormationQueries::ThrowCatch> ThrowCatchInfo() {
    const auto& query = FormationQueries::Current().throwCatch;
    return query ? query() : std::nullopt;
}

bool ThrowCatchPending(const DefenseManager& dm) {
    const IDThrowCatchManager* tc = dm.THROW_CATCH_MANAGER();
    return tc && tc->IsPending();
}

// The pending test comes first: it guards the manager pointer and keeps the receiver of a finished
// throw from counting as the catcher.
bool IsThrowCatcher(const DefenseManager& dm, const DPlayer& p) {
    return ThrowCatchPending(dm) && dm.THROW_CATCH_MANAGER()->Receiver() == p.DefenseRole();
}

Vector3 FootOf(const DefenseManager& dm, Role role, Vector3 otherwise) {
    const IDefensePlayer* p = dm.GetDPlayer(role);
    return p ? Ground(p->GetFootStepPos()) : otherwise;
}

// Falls back to the origin when no catch is on record; the late turn after a missed hustle then
// faces there.
Vector3 HitCatchPos(const DefenseManager& dm) {
    const IDHitCatchManager* hit = dm.HIT_CATCH_MANAGER();
    return hit && hit->HasRecord() ? hit->CatchPosition() : Vector3::zero;
}

// The acts that move one fielder, all on his own act queue.
class Acts {
public:
    // Foot position and times are read once, here. Later changes to the behaviour's end point are
    // seen through `b_`, but `foot_` stays where he stood when the act was built.
    Acts(DPlayer& p, DFieldFormationBehaviour& b, DefenseManager& dm)
        : p_(p), b_(b), dm_(dm), foot_(p.FootStepPos()), start_(b.startTime), end_(b.endTime) {}

    void Build();

private:
    // Drops whatever would fight a run. The ready pose has to go twice, as a trigger already set
    // and as an animation still queued, or he could fall into it on the way.
    void PrepareToRun() {
        p_.ClearMovemet();
        p_.RemoveStandAndTurn();
        p_.ClearNotStartAct(D_ACT_TYPE::Rotation, -1.0f);
        p_.ResetTrigger("DefenseReady");
        p_.ClearNotStartAnimation("DefenseReady", -1.0f);
    }
    // Touches only animations and rotations that have not started; movement stays, so recipes that
    // need it gone call ClearMovemet as well.
    void ClearPending() {
        p_.ClearNotStartAct(D_ACT_TYPE::Animation, start_);
        p_.ClearNotStartAct(D_ACT_TYPE::Rotation, start_);
    }
    void Turn(float at, float duration, Vector3 toward) { p_.AddActRotation(at, duration, foot_, toward); }
    // For turns made after a move: the direction has to be taken from where he will stand by then,
    // not from `foot_`.
    void TurnFrom(float at, float duration, Vector3 from, Vector3 toward) {
        p_.AddActRotation(at, duration, from, toward, false, true);
    }
    void Run(int runType) { p_.AddActAnimation(start_, "Run", "RunType", runType); }
    // A run at full speed toward the end point with a directional run type.
    int DirectionalFastRun() {
        // The run type is returned because the matching turn depends on it; RunTurnTarget must be
        // given the same value, or body and legs would disagree.
        const int r = DPlayerFunc::GetDirectionalRunType(&p_, FastRun, b_.endPos, Vector3::zero - foot_);
        Run(r);
        return r;
    }
    Vector3 RunTurnTarget(int r) const {
        return DPlayerFunc::GetRotateTarget_ByRunType(r, p_.isLeftHand(), foot_, b_.endPos);
    }

    void LookHitBall();
    void PitcherReaction();
    void CoverToBase();
    void CoverFullSpeed();
    void ApproachBase();
    void Jog(bool clearPendingFirst);
    void Walk();
    void WaitNearBase(const char* trigger);
    void WaitForThrow();
    void HoldReady();
    void RunForward();
    void Hustle();
    void HustleAtOnce();
    void GoDugout();
    void EndAct();
    void BackupReady();
    void LooseBallCatch();
    void TexasHustle();

    DPlayer& p_;
    DFieldFormationBehaviour& b_;
    DefenseManager& dm_;
    Vector3 foot_;
    float start_;
    float end_;
};

void Acts::Build() {
    switch (b_.actionType) {
        case Kind::Look_Hit_Ball: LookHitBall(); break;
        case Kind::Look_Hit_Ball_Pitcher:
        case Kind::Hustle_LineDrive_Pitcher: PitcherReaction(); break;
        case Kind::Dash_To_Ball: {
            p_.ClearMovemet();
            p_.AddActMoveAccel(start_, end_, foot_, b_.endPos, false);
            const int r = DirectionalFastRun();
            // The turn waits for a delay that depends on position and run type, while movement and
            // animation begin at the start time.
            p_.AddActRotation(start_ + FormationActBuilder::GetRunStartRotateDelay(p_, r), DDefine::Run_Rotate_Duration,
                              foot_, RunTurnTarget(r));
            break;
        }
        case Kind::Stop_Dash_To_Ball:
            // The end point is not used: he pulls up wherever the cleared movement leaves him.
            p_.ClearMovemet();
            p_.AddActAnimation(start_, "RunStop", "RunStopType", 0);
            break;
        case Kind::Cover_To_Base:
        case Kind::Cover_Near_Base:
        case Kind::Pitcher_1B_Cover_Try: CoverToBase(); break;
        case Kind::Cover_To_Base_Full_Speed: CoverFullSpeed(); break;
        case Kind::Approching_Base: ApproachBase(); break;
        case Kind::Jog_Near_Base: Jog(false); break;
        case Kind::Move_To_Defense_Position: Jog(true); break;
        case Kind::Walk_Near_Base: Walk(); break;
        case Kind::Near_Base_Ready: WaitNearBase("Idle"); break;
        case Kind::Relay_Ready: WaitNearBase("RelayReady"); break;
        case Kind::Base_Ready_Throw: WaitForThrow(); break;
        case Kind::Base_Hold_Ready: HoldReady(); break;
        case Kind::Move_To_Relay:
        case Kind::Base_BackUp_1B:
        case Kind::Base_BackUp_HB: RunForward(); break;
        case Kind::To_Defense_Position_1B:
            ClearPending();
            p_.ClearMovemet();
            p_.AddActAnimation(start_, "DefenseReady", "DefenseReadyType", 101);
            break;
        case Kind::Hustle_To_Ball: Hustle(); break;
        case Kind::Hustle_To_Ball_Action: HustleAtOnce(); break;
        case Kind::Ready_Defense_Position:
            p_.ClearMovemet();
            p_.AddActAnimation(start_, "DefenseReady");
            Turn(start_, DefaultTurn, Vector3::zero);
            break;
        case Kind::Idle_Stand:
            p_.ClearMovemet();
            p_.AddActAnimation(start_, "StopWalk");
            // Standing and turning begins half a second in, after the stopping animation has had
            // time to play.
            p_.AddActStandAndTurn(true, start_ + 0.5f);
            break;
        case Kind::Go_Dugout: GoDugout(); break;
        case Kind::Hit_Catch_End_Act:
        case Kind::Throw_Catch_End_Act:
        case Kind::Tag_End_Act:
        case Kind::LoseBall_Catch_End_Act: EndAct(); break;
        case Kind::Base_BackUp_1B_Ready:
        case Kind::Base_BackUp_HB_Ready: BackupReady(); break;
        case Kind::LoseBall_CatchAct: LooseBallCatch(); break;
        case Kind::Hustle_To_Texas_Fly_Ball: TexasHustle(); break;
        case Kind::Backup_OutField_Catch_Fail_Ball:
            p_.ClearMovemet();
            p_.AddActMoveAccel(start_, end_, foot_, b_.endPos, false);
            Run(ForwardRun);
            Turn(start_ + DDefine::Run_Rotate_Delay, DDefine::Run_Rotate_Duration, b_.endPos);
            break;
        case Kind::Avoid_Throw_Ball_Ready:
            ClearPending();
            p_.ClearMovemet();
            p_.AddActAnimation(start_, "DefenseReady", "DefenseReadyType", 3000);
            // The pose is held almost still at a tenth of its speed. Avoid_Throw_Ball sets the
            // speed back to 1 and starts no animation of its own, so it relies on this pose
            // already playing.
            p_.SetParameterFloat("LineDriveMotionSpeed", 0.1f);
            break;
        case Kind::Avoid_Throw_Ball:
            ClearPending();
            p_.ClearMovemet();
            p_.SetParameterFloat("LineDriveMotionSpeed", 1.0f);
            break;
        default:
            // Base_Ready, Warm_Up and the second-cover kinds build no act.
            break;
    }
}

// Turns him toward the ball's first impact point, or the origin without a ball. Stand-and-turn
// begins only when that turn is over, so the two do not overlap.
void Acts::LookHitBall() {
    p_.ClearMovemet();
    p_.AddActAnimation(start_, "StandUp");
    const BallPhysics* ball = dm_.Ball();
    Turn(start_, DefaultTurn, ball ? ball->GetImpactPosition(0) : Vector3::zero);
    p_.AddActStandAndTurn(true, start_ + DefaultTurn);
}

// Times everything around the motion's activation time `m`, not the start time; the behaviour's
// parameter picks both the turn and the ready animation.
void Acts::PitcherReaction() {
    const float m = b_.motionActivateTime;
    const int variant = b_.parameter();
    ClearPending();
    p_.ClearMovemet();
    // The target is the end point mirrored through his feet. Standing at z 18 with an end point at
    // z 38, he turns toward z -2.
    if (variant == 2001 || variant == 2002) {
        // He turns his back on the ball's line.
        p_.AddActRotation(m, DefaultTurn, foot_, foot_ * 2.0f - b_.endPos, true);
    } else if (variant == 2011 || variant == 2012) {
        // Three quarters of a half turn away from the ball's line, to opposite sides for left- and
        // right-handers.
        const float angle = p_.isLeftHand() ? 135.0f : -135.0f;
        Turn(m, DefaultTurn, foot_ + CalculateUtility::RotateVectorToAngle(b_.endPos - foot_, angle));
    }
    p_.SetParameterFloat("PitchMotionSpeed", 0.25f);
    p_.AddActParameter(m - 0.2f, "PitchMotionSpeed", 0.1f, true);
    p_.SetParameterFloat("LineDriveMotionSpeed", 0.25f);
    // Brings the slowed motion to full speed at `m`. The lower speeds set right away, here and
    // below, hold only until this act fires.
    p_.AddActParameter(m, "LineDriveMotionSpeed", 1.0f, false);
    // In a rewind the animation starts with the behaviour. Otherwise it starts 0.2 seconds before
    // `m` and crawls at 0.05 until then: for an `m` of 0.6 it begins at 0.4 and plays at full
    // speed from 0.6.
    if (p_.GetParameterBool("PRewind")) {
        p_.AddActAnimation(start_, "DefenseReady", "DefenseReadyType", variant);
    } else {
        p_.SetParameterFloat("LineDriveMotionSpeed", 0.05f);
        p_.AddActAnimation(m - 0.2f, "DefenseReady", "DefenseReadyType", variant);
    }
}

// The clearing comes before the time test on purpose, so that even a man with no distance left to
// run loses his pending pose.
void Acts::CoverToBase() {
    PrepareToRun();
    // Already there: the pending ready pose and turns are dropped, nothing more.
    if (!(start_ < end_)) return;
    p_.AddActMoveAccel(start_, end_, foot_, b_.endPos, false);
    // The pitcher's run type is chosen from the way he is facing, and his turn follows that type.
    // The others simply turn to the base and run forward.
    if (p_.DefenseRole() == Role::ePP_P) {
        const int r = DPlayerFunc::GetDirectionalRunType(&p_, PitcherFastRun, b_.endPos, p_.forwadVector());
        Turn(start_, FastTurn, RunTurnTarget(r));
        Run(r);
        return;
    }
    Turn(start_, FastTurn, b_.endPos);
    Run(ForwardRun);
}

void Acts::CoverFullSpeed() {
    p_.ClearMovemet();
    p_.RemoveStandAndTurn();
    p_.ClearNotStartAct(D_ACT_TYPE::Rotation, -1.0f);
    // These are the triggers that Walk and ApproachBase queue; left in place, one of them would
    // break the run before he gets there.
    for (const char* trigger : {"RunStop", "StartWalk", "StopWalk"}) p_.RemoveActAnimation(trigger);
    // Moves without the acceleration phase that CoverToBase uses.
    p_.AddActMove(start_, end_, foot_, b_.endPos, false);
    Turn(start_, FastTurn, b_.endPos);
    Run(FastRun);
}

// The last steps to the bag. The end point has to be final before the direction, the move and the
// closing turn are worked out, since all three use it.
void Acts::ApproachBase() {
    p_.ClearMovemet();
    const Vector3 look = FormationActBuilder::LookPoint(p_, false);
    const auto* formation = dynamic_cast<const DFieldFormationManager*>(dm_.FIELD_FORMATION_MANAGER());
    const MBaseType own = formation ? formation->GetOwnBase(&p_) : MBaseType::None;
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    if (IsRealBase(own) && offense) {
        const RunnerAI* runner = offense->GetRunnerAI(offense->GetRunnerAheadToBase(own));
        // Only a force play at his own base shifts the end point to put a foot on the bag. In any
        // other case, including a base he does not own or a missing runner, the given end point
        // stands.
        if (runner && runner->isForce()) {
            bool originalFeet = false;
            b_.endPos = CalculateUtility::CalcFeetAdjustBaseCoverPos(own, look, p_.isLeftHand(), originalFeet);
            p_.SetOriginalFeetBaseCover(originalFeet);
        }
    }
    float angle = 0.0f;
    // The stop animation depends on how the last steps lie relative to where he looks and on his
    // throwing hand. A direction outside these four plays no stop animation, but the move and turn
    // are still queued.
    switch (DPlayerFunc::CalcDirection_Narrow_Side(b_.endPos - foot_, p_.isLeftHand(), Ground(look) - foot_, angle)) {
        case Dir::Front: p_.AddActAnimation(start_, "RunStop", "RunStopType", 101); break;
        case Dir::Back: p_.AddActAnimation(start_, "RunStop", "RunStopType", 102); break;
        case Dir::ForeHand: p_.AddActAnimation(start_, "RunStop", "RunStopType", 103); break;
        case Dir::BackHand: p_.AddActAnimation(start_, "RunStop", "RunStopType", 104); break;
        default: break;
    }
    p_.AddActMove(start_, end_, foot_, b_.endPos, false);
    // Starts at the arrival time and from the end point, because by then he has left `foot_`.
    TurnFrom(end_, FastTurn, b_.endPos, Ground(look));
}

void Acts::Jog(bool clearPendingFirst) {
    // Returning to his position also drops queued animations and turns; a jog near a base leaves
    // them.
    if (clearPendingFirst) ClearPending();
    p_.ClearMovemet();
    p_.AddActMove(start_, end_, foot_, b_.endPos, false);
    Turn(start_, DefaultTurn, b_.endPos);
    Run(SlowRun);
}

void Acts::Walk() {
    p_.ClearMovemet();
    p_.AddActMove(start_, end_, foot_, b_.endPos, false);
    Turn(start_, DefaultTurn, b_.endPos);
    float stopAt = start_;
    // The stopping animation takes the last second. From 2.0 to 5.0 he starts walking at 2.0,
    // begins to stop at 4.0 and stands at 5.0. From 2.0 to 2.5 there is no room for a walk, so he
    // begins to stop at 2.0.
    if (start_ <= end_ - 1.0f) {
        p_.AddActAnimation(start_, "StartWalk");
        stopAt = end_ - 1.0f;
    }
    p_.AddActAnimation(stopAt, "StopWalk");
    p_.AddActStandAndTurn(true, stopAt + 1.0f);
}

// The queued run is removed, or it could start after he has settled. A loose ball counts here as
// something to watch, unlike in ApproachBase.
void Acts::WaitNearBase(const char* trigger) {
    p_.ClearMovemet();
    p_.RemoveActAnimation("Run");
    p_.AddActAnimation(start_, trigger);
    Turn(start_, DefaultTurn, Ground(FormationActBuilder::LookPoint(p_, true)));
}

// Shared by the man who will catch the throw and by the others waiting at a base. Only the catcher
// gets a tag type, faces the thrower and may have his feet moved.
void Acts::WaitForThrow() {
    p_.ClearMovemet();
    p_.RemoveActAnimation("Run");
    const auto info = ThrowCatchInfo();
    const bool catcher = IsThrowCatcher(dm_, p_);
    const bool tagNeed = info && info->isTagNeed;
    // Written on every call, also as false, so a tag needed on an earlier throw does not linger.
    p_.SetParameterBool("TagNeed", tagNeed);
    if (catcher && tagNeed) {
        // Forehand gives 100, backhand 300 and every other direction 200.
        const int tagType = info->dir == Dir::ForeHand ? 100 : (info->dir == Dir::BackHand ? 300 : 200);
        p_.SetParameter("TagType", tagType);
    }
    p_.AddActAnimation(start_, "CatchWait");
    Vector3 look = dm_.BallPos();
    Vector3 stand = foot_;
    if (catcher) {
        look = info ? FootOf(dm_, info->thrower, look) : look;
        // Without a tag the catcher needs a foot on the bag, so his stand point is fitted to the
        // base. With a tag he stays where he is.
        if (info && IsRealBase(info->base) && !tagNeed) {
            bool originalFeet = false;
            stand = CalculateUtility::CalcFeetAdjustBaseCoverPos(info->base, look, p_.isLeftHand(), originalFeet);
            p_.SetOriginalFeetBaseCover(originalFeet);
        }
    }
    b_.endPos = stand;
    // Ends at 0.2 s on the clock: once past it, he is on the stand point as soon as the act starts.
    p_.AddActMove(start_, 0.2f, foot_, stand, false);
    // The turn is measured from the stand point, which may differ from `foot_` after the fitting
    // above.
    TurnFrom(start_, FastTurn, stand, Ground(look));
}

// Faces the mound, a left-hander 5 further along the same line. This acts on the model at once and
// is not queued for the start time.
void Acts::HoldReady() {
    if (ActorObject* model = p_.model()) {
        model->LookAt({0.0f, 0.0f, p_.isLeftHand() ? DDefine::Mound_Dist + 5.0f : DDefine::Mound_Dist});
    }
    p_.SetReady(0.0f, 0.0f, 100, false);
}

void Acts::RunForward() {
    PrepareToRun();
    p_.AddActMoveAccel(start_, end_, foot_, b_.endPos, false);
    Turn(start_, FastTurn, b_.endPos);
    Run(ForwardRun);
}

// The run is laid from time zero to the ball's arrival, whatever the start time, so the fielder's
// place along it depends only on the clock.
void Acts::Hustle() {
    p_.ClearMovemet();
    p_.AddActMove(0.0f, end_, foot_, b_.endPos, false);
    p_.AddActAnimation(0.0f, "Run", "RunType", ForwardRun);
    Turn(0.0f, DDefine::Run_Rotate_Duration, RunTurnTarget(ForwardRun));
    const float motion = end_ - DDefine::Hustle_Motion_Time;
    // The sign of the parameter decides the ending: zero or more plays the catching motion, timed
    // to finish around the ball's arrival. A negative one pulls him up, and 1.5 seconds later he
    // turns to the catch point.
    if (b_.parameter() >= 0) {
        p_.AddActAnimation(motion, "HitCatch");
        return;
    }
    p_.AddActAnimation(motion, "RunStop", "RunStopType", 1);
    Turn(motion + 1.5f, DefaultTurn, HitCatchPos(dm_));
}

// The same two endings as Hustle, but from the start time and without a move, since there is no
// time left to run.
void Acts::HustleAtOnce() {
    p_.ClearMovemet();
    Turn(start_, FastTurn, b_.endPos);
    if (b_.parameter() >= 0) {
        p_.AddActAnimation(start_, "HitCatch");
        return;
    }
    p_.AddActAnimation(start_, "RunStop", "RunStopType", 1);
    Turn(start_ + 1.5f, DefaultTurn, HitCatchPos(dm_));
}

// A type already set on the player is kept. Otherwise one is picked by whether the dugout lies
// behind him, with a random choice when it does not.
void Acts::GoDugout() {
    p_.RemoveStandAndTurn();
    ClearPending();
    int type = p_.goDugoutType();
    if (type < 0) {
        float angle = 0.0f;
        const bool behind =
            DPlayerFunc::CalcDirection_Narrow_Side(p_.forwadVector(), p_.isLeftHand(), b_.endPos - foot_, angle) ==
            Dir::Back;
        type = behind ? 4 : Engine::Random::Range(0, 2);
    }
    // Comes after the choice above, so it overrides even a preset type for the pitcher.
    if (p_.DefenseRole() == Role::ePP_P) type = 5;
    p_.AddActAnimation(start_, "GoDugOut", "GoDugOutType", type);
    const float walkTurn = DDefine::InningEnd_Rotation_Time;
    // Each animation has its own moment for the turn: type 4 waits 1.5 seconds, type 2 one second.
    // A new type without a case here turns right at the start.
    switch (type) {
        case 2: Turn(start_ + 1.0f, walkTurn, b_.endPos); break;
        case 4: Turn(start_ + 1.5f, walkTurn, b_.endPos); break;
        case 0:
        case 1:
        case 3: Turn(start_ + FastTurn, walkTurn, b_.endPos); break;
        case 5: Turn(start_ + FastTurn, DDefine::InningEnd_Rotation_Time_P, b_.endPos); break;
        default: Turn(start_, walkTurn, b_.endPos); break;
    }
}

// Movement is not cleared, so a run still in progress carries on under the animation. Only
// infielders turn toward the end point.
void Acts::EndAct() {
    p_.AddActAnimation(start_, "CatchEnd");
    if (p_.isInfielder()) p_.AddActRotation(start_, 1.0f, foot_, b_.endPos, true);
}

void Acts::BackupReady() {
    p_.ClearMovemet();
    p_.AddActAnimation(start_, "StopWalk");
    Turn(start_, 0.5f, {0.0f, 0.0f, DDefine::Mound_Dist});
    // Begins exactly when the half-second turn toward the mound is finished.
    p_.AddActStandAndTurn(true, start_ + 0.5f);
}

// The miss action is set up first, then the state is changed, and only then is the expected time
// worked out, so that step already sees the new state.
void Acts::LooseBallCatch() {
    const FormationQueries& q = FormationQueries::Current();
    if (q.setupCatchMissAction) q.setupCatchMissAction(p_, end_, b_.endPos);
    p_.State = DEFENSE_STATE_TYPE::LoseBallCatch;
    if (q.expectTimeSimple) q.expectTimeSimple(p_);
    // The invoke wants a delay, not a clock time: a start of 5.0 at time 4.2 gives 0.8 seconds.
    // The callback captures nothing and looks the action up when it fires, so it uses whatever is
    // installed by then.
    DInvokeManager::Invoke(
        "OnThrowCatchMiss_Action",
        [] {
            if (const auto& action = FormationQueries::Current().onLoseBallCatchAction) action();
        },
        start_ - dm_.CurTime());
}

void Acts::TexasHustle() {
    p_.ClearMovemet();
    p_.AddActMove(start_, end_, foot_, b_.endPos, false);
    const int r = DirectionalFastRun();
    Turn(start_, DDefine::Run_Rotate_Duration, RunTurnTarget(r));
    // A parameter of 1 means he makes the catch: the motion starts early enough to be under way
    // when the ball arrives, and its type follows the run type `r`. Any other value lets him run
    // the full way and stop.
    if (b_.parameter() == 1) {
        p_.AddActAnimation(end_ - DDefine::Hustle_Motion_Time, "HitCatch", "HitCatchType",
                           static_cast<int>(DActFunc::GetHustleCatchParameter_TexasFly(r)));
        return;
    }
    p_.AddActAnimation(end_, "RunStop", "RunStopType", 0);
}

}  // namespace

// Does nothing when any of these is missing. The Acts object is gone after this line; what remains
// is the player's queue and changes to the behaviour.
void FormationActBuilder::FieldFormationAct(DFieldFormationBehaviour* behaviour) {
    DPlayer* p = behaviour ? behaviour->Player() : nullptr;
    DefenseManager* dm = DFieldFormationFunction::Defense();
    if (!p || !p->model() || !dm || !dm->BALL_MANAGER() || !dm->Ball()) return;
    Acts(*p, *behaviour, *dm).Build();
}

// The first match wins: a pending catch of the batted ball, then a loose ball if asked for, then
// the ball holder when no throw is under way. During a throw the receiver looks at the thrower and
// everybody else at the ball.
Vector3 FormationActBuilder::LookPoint(const DPlayer& p, bool withLooseBall) {
    const DefenseManager* dm = DFieldFormationFunction::Defense();
    if (!dm) return Vector3::zero;
    const IDHitCatchManager* hit = dm->HIT_CATCH_MANAGER();
    if (hit && hit->IsPending()) return hit->CatchPosition();
    const IDLoseBallCatchManager* loose = dm->LOSE_BALL_CATCH_MANAGER();
    if (withLooseBall && loose && loose->IsPending()) return loose->CatchPosition();
    const Vector3 ball = dm->BallPos();
    if (!ThrowCatchPending(*dm)) {
        return dm->BallHavePlayer() != Role::ePP_NONE ? FootOf(*dm, dm->BallHavePlayer(), ball) : ball;
    }
    if (IsThrowCatcher(*dm, p)) {
        const auto info = ThrowCatchInfo();
        return info ? FootOf(*dm, info->thrower, ball) : ball;
    }
    return ball;
}

// The pitcher's own delay applies unless he runs sideways: with run type 33 he gets it, with 31 or
// 32 he turns after the same delay as the others.
float FormationActBuilder::GetRunStartRotateDelay(const DPlayer& p, int runType) {
    const bool sideRun = runType == 31 || runType == 32;
    return p.DefenseRole() == Role::ePP_P && !sideRun ? DDefine::Pitcher_Run_Rotate_Delay : DDefine::Run_Rotate_Delay;
}

}  // namespace Vesk::Mechanism
