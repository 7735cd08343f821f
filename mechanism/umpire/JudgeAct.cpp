/*
 * Carries out an umpire's timed acts: an instant placement, a straight walk, a turn to face a
 * point and a setting of animator parameters. Each constructor stamps the act's type, and Setup
 * stores its values and arms it through Start. The caller then passes in the clock time; the walk
 * writes through its SetPos callback, the turn through a transform given after construction, and
 * the animation through its animator. End marks an act as finished, though a few umpire calls
 * begin with it already set.
 */
#include "mechanism/umpire/JudgeAct.h"

#include "base/EnumNames.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Mechanism {

using Engine::Vector3;

JudgeSetPosAct::JudgeSetPosAct(Vector3 pos) {
    type = JUDGEMENT_ACTION_TYPE::SetPos;
    Setup(pos);
}

void JudgeSetPosAct::Setup(Vector3 pos) {
    s_OriginalPos = pos;
    Start = true;
    End = false;
}

JudgeMoveAct::JudgeMoveAct(float startTime, float endTime, Vector3 startPos, Vector3 endPos) {
    type = JUDGEMENT_ACTION_TYPE::Move;
    Setup(startTime, endTime, startPos, endPos);
}

void JudgeMoveAct::Setup(float startTime, float endTime, Vector3 startPos, Vector3 endPos) {
    m_StartTime = startTime;
    m_EndTime = endTime;
    m_StartPos = startPos;
    m_EndPos = endPos;
    Start = true;
    End = false;
}

Vector3 JudgeMoveAct::UpdateMove(float time) {
    // Without the callback the end point is reported but nothing moves. An ended walk stops
    // writing, so it cannot pull the umpire back from where a later act puts him.
    if (!SetPos || End) return m_EndPos;
    if (time < m_StartTime) return m_StartPos;
    if (time >= m_EndTime) {
        End = true;
        SetPos(m_EndPos);
        return m_EndPos;
    }
    // Below the end time here, so the interval is not empty.
    const float k = (time - m_StartTime) / (m_EndTime - m_StartTime);
    // A walk from time 2 to time 6 seen at time 3 has k = 0.25 and stands a quarter of the way
    // along.
    const Vector3 pos = m_StartPos + (m_EndPos - m_StartPos) * k;
    SetPos(pos);
    return pos;
}

JudgeRotateAct::JudgeRotateAct(bool lerp, float startTime, float endTime, Vector3 from, Vector3 to)
    : isLerpRotate(lerp) {
    type = JUDGEMENT_ACTION_TYPE::Rotate;
    Setup(startTime, endTime, from, to);
}

void JudgeRotateAct::Setup(float startTime, float endTime, Vector3 from, Vector3 to) {
    r_StartTime = startTime;
    r_EndTime = endTime;
    r_OrigPos = from;
    r_TargetPos = to;
    Start = true;
    End = false;
}

// An instant turn needs this before UpdateRotate: with no transform the act still ends, but turns
// nothing.
void JudgeRotateAct::SetOriginalTransform(Engine::Transform* model) { OriginalTransform = model; }

void JudgeRotateAct::UpdateRotate(float time) {
    CurTime = time;
    // A start time of 0 or less means no waiting, whatever the clock reads. The turn is a single
    // step, so r_EndTime plays no part.
    if (r_StartTime > 0.0f && time < r_StartTime) return;
    const Vector3 view = r_TargetPos - r_OrigPos;
    // Facing a point one stands on has no direction; the model keeps its facing.
    if (!isLerpRotate && OriginalTransform && view.sqrMagnitude() > 0.0f) {
        OriginalTransform->SetRotation(Engine::Quaternion::LookRotation(view));
    }
    End = true;
}

Vector3 JudgeRotateAct::Get_Forward() const { return OriginalTransform ? OriginalTransform->forward() : Vector3::zero; }

JudgeAnimationAct::JudgeAnimationAct(float startTime, float endTime, E_PARAMETER_JUDGE parameter,
                                     Engine::Animator* anim, float angle, int random)
    : a_TurnAngle(angle), a_Random(random), animator(anim) {
    type = JUDGEMENT_ACTION_TYPE::Animation;
    Setup(startTime, endTime, parameter);
}

void JudgeAnimationAct::Setup(float startTime, float endTime, E_PARAMETER_JUDGE parameter) {
    a_StartTime = startTime;
    a_EndTime = endTime;
    a_Parameter = parameter;
    Arm();
}

void JudgeAnimationAct::Arm() {
    using P = E_PARAMETER_JUDGE;
    Start = true;
    // The out and safe calls start with both flags set. Update still plays them, because Start
    // alone is enough there.
    End = a_Parameter == P::tOut_Normal || a_Parameter == P::tOut_Dynamic || a_Parameter == P::tSafe_Normal ||
          a_Parameter == P::tSafe_Dynamic;
}

void JudgeAnimationAct::Update(float time) {
    if ((Start || !End) && time >= a_StartTime) SetParameters_Act();
}

namespace {

bool HasParameter(const Engine::Animator& animator, std::string_view name,
                  Engine::AnimatorControllerParameterType kind) {
    for (const auto& p : animator.parameters()) {
        if (p.type == kind && p.name == name) return true;
    }
    return false;
}

// A member's name is read where the names are kept; only a value outside the members is spelled
// into `spare`.
std::string_view ParameterName(E_PARAMETER_JUDGE parameter, std::string& spare) {
    if (const std::optional<std::string_view> name = EnumTryName(parameter)) return *name;
    // The returned view points into spare, so the caller's string must outlive its use.
    spare = EnumName(parameter);
    return spare;
}

}  // namespace

void JudgeAnimationAct::SetParameters_Act() {
    using P = E_PARAMETER_JUDGE;
    using Kind = Engine::AnimatorControllerParameterType;
    if (!Start) return;
    if (Engine::Animator* a = animator.get()) {
        a->ResetTriggers();
        if (HasParameter(*a, "bThrow", Kind::Bool) && a->GetBool("bThrow")) a->SetBool("bThrow", false);
        std::string spare;
        switch (a_Parameter) {
            case P::fTurn_Angle:
                // The number goes in before its trigger, so a transition fired by the trigger
                // already finds the new value.
                a->SetFloat("fTurn_Angle", a_TurnAngle);
                a->SetTrigger("tTurn_Angle");
                break;
            case P::iInningEndRand:
                a->SetInteger("iInningEndRand", a_Random);
                a->SetTrigger("tInningEnd");
                break;
            case P::bThrow:
            case P::bLeft: a->SetBool(ParameterName(a_Parameter, spare), true); break;
            case P::none: break;
            default: a->SetTrigger(ParameterName(a_Parameter, spare)); break;
        }
    }
    // Marked played even when there is no animator, so the act is not tried again at the next
    // step.
    Start = false;
    End = true;
}

}  // namespace Vesk::Mechanism
