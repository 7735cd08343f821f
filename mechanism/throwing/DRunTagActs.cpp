/*
 * Turns run and tag records into timed moves, turns and animations queued on the fielder. A run is
 * planned backwards from its arrival time, so that the foot-work at the base starts just early
 * enough. A tag passes through TagCastAct, TagAct and OnTagEndAct, which hand data on through the
 * fielder's TagType and TagEndAct parameters. The order therefore matters: the sweep reads the
 * type set by the cast, and the end reads the kind encoded by the sweep.
 */
#include "mechanism/throwing/DRunTagActs.h"

#include "base/play/FormationEnums.h"
#include "engine/math/Random.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DActFunc.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/BoardReads.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/FieldPlane.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerAIFunc.h"
#include "mechanism/throwing/DTagManager.h"

namespace Vesk::Mechanism {

namespace {

using BoardReads::Outs;
using Engine::Vector3;
using Step = DEFENSE_BASE_STEP_TYPE;

constexpr Vector3 kMound{0.0f, 0.0f, DDefine::Mound_Dist};
// Where a tagger turns to after a pick-off or a home tag.
constexpr Vector3 kInfieldCentre{0.0f, 0.0f, 19.0f};

}  // namespace

std::vector<Step> DRunTagActs::StepCandidates(Vector3 start, Vector3 end) {
    std::vector<Step> steps;
    // Exactly 1 m still counts as short. The list has one or three entries, so a draw from it
    // never meets an empty list.
    if (GroundDistance(start, end) > 1.0f) steps = {Step::BASE_STEP_RUN, Step::BASE_STEP_STEP_LONG};
    steps.push_back(Step::BASE_STEP_STEP_SHORT);
    return steps;
}

Step DRunTagActs::ChooseStep(Step drawn, Vector3 foot, Vector3 end, int outs) {
    // With the foot 30 m and the base 27 m from the mound the result is the run; at equal
    // distances and fewer than two outs the drawn step stands.
    if (GroundDistance(foot, kMound) > GroundDistance(end, kMound) || outs >= 2) return Step::BASE_STEP_RUN;
    return drawn;
}

void DRunTagActs::RunToBaseAct(const DRunToBaseInfo& Info) const {
    DPlayer* P = Info.Player;
    if (!P) return;
    const Vector3 S = Info.Start_Pos, E = Info.End_Pos;
    const float T0 = Info.StartTime, T1 = Info.Time;
    P->State = DEFENSE_STATE_TYPE::RunToBase;
    // What is left of earlier plays is removed before the new acts are added, so that old moves
    // and turns do not mix with this run.
    DActFunc::RemoveCatchEndBehaviour(P);
    P->ClearNotStartAct(D_ACT_TYPE::Animation, T0);
    P->ClearNotStartAct(D_ACT_TYPE::Move, T0);
    P->ClearNotStartAct(D_ACT_TYPE::Rotation, -1.0f);
    P->RemoveStandAndTurn();

    // A move type other than 0 is a plain run right up to E, ending in Idle and a turn to the
    // mound. It skips the base foot-work and leaves CatchEndType as it was.
    if (Info.MoveType != 0) {
        P->AddActMove(T0 + 0.2f, T1, S, E, true);
        P->AddActRotation(T0, DDefine::Fast_Rotation_Time, S, E, true);
        P->AddActAnimation(T0, "Run", "RunType", 33);
        P->AddActRotation(T1 + DDefine::Base_Step_Delay_Time, DDefine::Default_Rotation_Time, E, kMound);
        P->AddActAnimation(T1, "Idle");
        return;
    }

    const std::vector<Step> candidates = StepCandidates(S, E);
    // The index relies on Range excluding its upper bound.
    const Step drawn = candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    const Step step = ChooseStep(drawn, P->GetFootStepPos(), E, Outs());
    float stepTime = DDefine::Base_Step_Action_Time;
    Vector3 endPos = E;
    if (step == Step::BASE_STEP_RUN || step == Step::BASE_STEP_STEP_LONG || step == Step::BASE_STEP_STEP_SHORT) {
        endPos = Utility::ExtendVector({S.x, 0.0f, S.z}, {E.x, 0.0f, E.z}, -0.5f);
        P->CatchDelayEndTime = T1 + 0.25f;
        switch (step) {
            case Step::BASE_STEP_RUN: stepTime = 0.38333f; P->EndMotionTime = T1 + 1.0f; break;
            case Step::BASE_STEP_STEP_LONG: stepTime = 0.5f; P->EndMotionTime = T1 + 0.5f; break;
            default: stepTime = 0.45f; P->EndMotionTime = T1 + 2.0f; break;
        }
    }
    P->AddActMove(T0 + 0.2f, T1, S, endPos, true);

    // The foot-work starts stepTime before the arrival: with T1 at 12.0 the long step starts at
    // 11.5 and the short one at 11.55.
    const float tL = T1 - stepTime;
    const Vector3 foot = P->GetFootStepPos();
    // The time before the foot-work picks the approach. With T0 at 10 and the long step, an
    // arrival at 12 gives tL 11.5 and a full directional run; an arrival at 11 gives 10.5 and the
    // brief run 203; an arrival at 10.4 leaves no time to run, so just the turn is queued.
    if (tL > T0 + 0.8f) {
        const int runType = DPlayerFunc::GetDirectionalRunType(
            P, static_cast<int>(DEFENSE_RUN_TYPE::RunToBase), E, P->forwadVector());
        P->AddActAnimation(T0, "Run", "RunType", runType);
        P->AddActRotation(T0 + RunnerAIFunc::GetRunStartRotateDelay(P->DefenseRole(), runType),
                          DDefine::Run_Rotate_Duration, foot,
                          DPlayerFunc::GetRotateTarget_ByRunType(runType, P->isLeftHand(), foot, E));
    } else if (T0 < tL) {
        P->AddActAnimation(T0, "Run", "RunType", 203);
        P->AddActRotation(T0, DDefine::Fast_Rotation_Time, foot,
                          DPlayerFunc::GetRotateTarget_ByRunType(203, P->isLeftHand(), foot, E));
    } else {
        P->AddActRotation(T0, DDefine::Fast_Rotation_Time, S, E, true);
    }
    P->AddActAnimation(tL, "BaseStep", "BaseStepType", static_cast<int>(step));
    P->SetParameter("CatchEndType", 1);
}

void DRunTagActs::RunActFunction(DPlayer& player, Vector3 targetPos, float startTime, float finalTargetTime,
                                 float waitMotionLimitTime, Vector3 rotateTargetPos) const {
    const Vector3 target{targetPos.x, 0.0f, targetPos.z};
    const Vector3 foot = player.GetFootStepPos();
    // The final time caps the arrival: if the distance takes 3 s at Base_Cover_Speed_Best but 2 s
    // are left, the move is squeezed into 2 s and goes faster than that speed.
    const float arrive =
        std::min(startTime + Vector3::Distance(foot, target) / DDefine::Base_Cover_Speed_Best, finalTargetTime);
    const float stop = arrive - DDefine::Base_Reach_Stop_Time;
    // A distance covered within the stopping time gets no run animation, though the move and both
    // turns are still queued.
    if (startTime < stop) player.AddActAnimation(startTime, "Run", "RunType", 30);
    player.AddActRotation(startTime, DDefine::Fast_Rotation_Time, foot, target);
    player.AddActMove(startTime, arrive, foot, target, false);
    // The stop animation is left out when the wait motion has to begin by then.
    if (waitMotionLimitTime > stop) player.AddActAnimation(stop, "RunStop", "RunStopType", 2);
    player.AddActRotation(arrive, DDefine::Fast_Rotation_Time, target, rotateTargetPos);
}

void DRunTagActs::TagCastAct(const DTagInfo& Info) const {
    DPlayer* p = Info.Player;
    const RunnerAI* runner = Info.TargetRunner();
    // Without a tagger, a target runner or a model nothing is queued and the fielder's state stays
    // unchanged.
    if (!p || !runner || !p->model()) return;
    DActFunc::RemoveCatchEndBehaviour(p);
    p->State = DEFENSE_STATE_TYPE::Tag;
    for (D_ACT_TYPE kind : {D_ACT_TYPE::Animation, D_ACT_TYPE::Rotation, D_ACT_TYPE::Move}) {
        p->ClearNotStartAct(kind, Info.StartTime);
    }
    const int motion = Info.motionInfo ? Info.motionInfo->ParameterValue : 0;
    p->AddActAnimation(Info.StartTime, "TagReady", "TagType", motion);
    // This motion contains the sweep itself, so no move or turn is added, and TagAct later adds no
    // sweep either.
    if (Info.motionInfo && Info.motionInfo->IncludeActionMotion) return;

    const Vector3 foot = p->GetFootStepPos();
    const Vector3 base = Utility::GetBasePos(Info.Base);
    const Vector3 runnerFoot = runner->GetFootStepPos();
    p->AddActMove(Info.StartTime, Info.StartTime + DDefine::Default_Rotation_Time, foot, base, true);
    // The hundreds digit picks the turn and the last two digits its width: 1201 faces the runner,
    // 301 turns 120 degrees from him, 1100 turns 90. Other digits add no turn, but the move to the
    // base stays.
    const int digit = motion / 100 % 10;
    const bool wide = motion % 100 == 1;
    const float hand = p->isLeftHand() ? -1.0f : 1.0f;
    const Vector3 toRunner = Vector3{runnerFoot.x - foot.x, 0.0f, runnerFoot.z - foot.z};
    switch (digit) {
        case 2: p->AddActRotation(Info.StartTime, DDefine::Default_Rotation_Time, foot, runnerFoot); break;
        case 1:
        case 3: {
            // Digits 1 and 3 turn to opposite sides of the line to the runner, and a left-handed
            // fielder mirrors both.
            const float angle = digit == 1 ? (wide ? 120.0f : 90.0f) * hand : -(wide ? 120.0f : 100.0f) * hand;
            p->AddActRotation(Info.StartTime, DDefine::Fast_Rotation_Time, foot,
                              foot + CalculateUtility::RotateVectorToAngle(toRunner, angle));
            break;
        }
        default: break;
    }
}

int DRunTagActs::TagEndKind(const DTagInfo& Info) const {
    // This tag's out is added to the outs on the board: two outs and TagOut make three, so the
    // sweep ends as a third out.
    if (Outs() + (Info.TagOut ? 1 : 0) > 2) return 300;
    // Fewer than two live runners, batter included, leave nobody else to play on.
    if (RunnerAIFunc::GetRunnerCount(RunnerCountType::alive_include_batter) < 2) return 200;
    const RunnerAI* target = Info.TargetRunner();
    const MBaseType skip = target ? target->targetBase() : MBaseType::None;
    for (MBaseType base : {MBaseType::Base1, MBaseType::Base2, MBaseType::Base3, MBaseType::BaseH}) {
        if (base == skip) continue;
        const RunnerAI* r = RunnerAIFunc::GetBaseAheadRunner(base, false);
        // The tagged runner does not count, nor does one who has scored or is out; a single other
        // runner is enough for 100.
        if (r && r != target && !r->isScore() && !r->isOut()) return 100;
    }
    return 200;
}

void DRunTagActs::TagAct(const DTagInfo& Info) const {
    DPlayer* p = Info.Player;
    if (!p || (Info.motionInfo && Info.motionInfo->IncludeActionMotion)) return;
    DActFunc::RemoveCatchEndBehaviour(p);
    const int endKind = TagEndKind(Info);
    p->RemoveActAnimation("TagReady");
    // Kind and tag type share one number: kind 300 with TagType 201 gives 302. OnTagEndAct gets
    // the kind back from the hundreds digit, which holds as long as TagType stays below 10000.
    p->AddActAnimation(Info.Time, "TagAction", "TagEndAct", endKind + p->GetParameter("TagType") / 100);
}

bool DRunTagActs::OnTagEndAct(DPlayer& p) const {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const bool onlyRunners = info && info->StealOrHoldOrWildPitch;
    // While StealOrHoldOrWildPitch is set the batter is left out of the count, so he alone does
    // not keep the play going.
    const bool bRounding =
        RunnerAIFunc::GetRunnerCount(onlyRunners ? RunnerCountType::alive : RunnerCountType::alive_include_batter) == 0;
    const float now = dManager->CurTime();
    const int tagType = p.GetParameter("TagType");
    int endValue = 0;
    // These types have a fixed ending: at now 20 the motion ends at 20.8 and the turn to the
    // infield starts at 20.9.
    if (tagType >= 1000 && tagType < 3000) {
        p.EndMotionTime = now + 0.8f;
        p.AddActRotation(now + 0.9f, DDefine::InningEnd_Rotation_Time, p.GetFootStepPos(), kInfieldCentre);
        endValue = 201;
    } else if (tagType >= 3000) {
        const IDTagManager* tag = dManager->TAG_MANAGER();
        const auto* tags = dynamic_cast<const DTagManager*>(tag);
        const auto& motion = tags ? tags->Info().motionInfo : std::nullopt;
        // Here the motion data gives the length of the ending. Without it, or with no end time,
        // endValue stays 0 and no ending is queued.
        if (motion && motion->MotionEndTime > 0.0f && motion->IncludeActionMotion) {
            p.EndMotionTime = now + motion->MotionEndTime;
            p.AddActRotation(p.EndMotionTime, DDefine::InningEnd_Rotation_Time, p.GetFootStepPos(), kInfieldCentre);
            endValue = 201;
        }
    } else {
        // For types below 1000 the kind from TagEndKind decides: 302 gives 3, 102 gives 1.
        switch (p.GetParameter("TagEndAct") / 100 % 10) {
            case 1:
                p.EndMotionTime = now + 1.5f;
                p.AddActRotation(now + 0.9f, DDefine::InningEnd_Rotation_Time, p.GetFootStepPos(), kInfieldCentre);
                endValue = 301;
                break;
            case 2:
                // With no runner left alive this kind queues nothing, and the caller learns it
                // from the return value.
                if (!bRounding) {
                    p.EndMotionTime = now + 1.5f;
                    endValue = 201;
                }
                break;
            case 3:
                // After the third out he turns towards his dugout; endValue stays 0, so the
                // formation gets no tag end event from here.
                p.AddActRotation(now, DDefine::Default_Rotation_Time, p.GetFootStepPos(),
                                 Utility::GetDugOutPos(p.isHomeTeam()));
                break;
            default: break;
        }
    }
    if (endValue != 0) {
        // Set before the event, so that a formation handler already finds the new end type on the
        // fielder.
        p.SetParameter("CatchEndType", endValue);
        if (IDFieldFormationManager* f = dManager->FIELD_FORMATION_MANAGER()) {
            f->OnEventPlayer(FIELD_FORMATION_EVENT::Tag_End_Act, &p, MBaseType::None, 0.0f);
        }
    }
    return bRounding;
}

}  // namespace Vesk::Mechanism
