#pragma once

#include "base/EnumNames.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "mechanism/umpire/E_PARAMETER_JUDGE.h"

#include <functional>

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Vesk::Mechanism {

VESK_ENUM(JUDGEMENT_ACTION_TYPE, int, (None, 0), (SetPos, 1), (Move, 2), (Rotate, 3), (Animation, 4))

// One timed entry of an umpire's act list. The umpire plays each act by its type; Start arms
// it and End marks it played. Owned by the umpire's list.
class JudgeAct {
public:
    JudgeAct() = default;
    virtual ~JudgeAct() = default;
    virtual void Update(float /*time*/) {}

    bool Start = false;
    bool End = false;
    JUDGEMENT_ACTION_TYPE type = JUDGEMENT_ACTION_TYPE::None;
};

// Places the umpire at once.
class JudgeSetPosAct : public JudgeAct {
public:
    explicit JudgeSetPosAct(Engine::Vector3 pos);
    void Setup(Engine::Vector3 pos);
    void SetEnd() { End = true; }

    Engine::Vector3 s_OriginalPos;
};

// A straight walk between two clock times.
class JudgeMoveAct : public JudgeAct {
public:
    using GetTargetPositionDelegate = std::function<Engine::Vector3()>;
    using SetTargetPositionDelegate = std::function<void(Engine::Vector3)>;

    JudgeMoveAct(float startTime, float endTime, Engine::Vector3 startPos, Engine::Vector3 endPos);
    void Setup(float startTime, float endTime, Engine::Vector3 startPos, Engine::Vector3 endPos);
    Engine::Vector3 GetStartPos() const { return m_StartPos; }
    // Where the umpire stands at `time`: held at the start before it, at the end (and the act
    // ended) from the end time on.
    Engine::Vector3 UpdateMove(float time);

    GetTargetPositionDelegate GetPos;
    SetTargetPositionDelegate SetPos;
    float m_StartTime = 0.0f;
    float m_EndTime = 0.0f;
    Engine::Vector3 m_StartPos;
    Engine::Vector3 m_EndPos;
};

// A turn of the umpire's model to face a point, at once or (with lerp) handed to the umpire's
// smooth turn.
class JudgeRotateAct : public JudgeAct {
public:
    JudgeRotateAct(bool lerp, float startTime, float endTime, Engine::Vector3 from, Engine::Vector3 to);
    void Setup(float startTime, float endTime, Engine::Vector3 from, Engine::Vector3 to);
    void SetOriginalTransform(Engine::Transform* model);
    // Nothing before a start time above 0; otherwise the act ends, turning the model first
    // unless it turns smoothly.
    void UpdateRotate(float time);
    Engine::Vector3 Get_TargetPos() const { return r_TargetPos; }
    // Zero without a model.
    Engine::Vector3 Get_Forward() const;

    float r_StartTime = 0.0f;
    float r_EndTime = 0.0f;
    float CurTime = 0.0f;
    Engine::Vector3 r_TargetPos;
    Engine::Vector3 r_OrigPos;
    bool isLerpRotate = false;
    Engine::Ref<Engine::Transform> OriginalTransform;
};

// Sets the umpire controller's parameters once, when the clock reaches its start.
class JudgeAnimationAct : public JudgeAct {
public:
    JudgeAnimationAct(float startTime, float endTime, E_PARAMETER_JUDGE parameter, Engine::Animator* animator,
                      float angle, int random);
    void Setup(float startTime, float endTime, E_PARAMETER_JUDGE parameter);
    // Plays the act when armed and due.
    void Update(float time) override;
    // Resets every trigger and "bThrow", then makes the call; plays once.
    void SetParameters_Act();

    float a_StartTime = 0.0f;
    float a_EndTime = 0.0f;
    float a_TurnAngle = 0.0f;
    int a_Random = 0;
    E_PARAMETER_JUDGE a_Parameter = E_PARAMETER_JUDGE::tReady_Stand;
    Engine::Ref<Engine::Animator> animator;

private:
    void Arm();
};

}  // namespace Vesk::Mechanism
