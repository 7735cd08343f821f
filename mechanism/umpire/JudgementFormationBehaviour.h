#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "engine/math/Vector3.h"
#include "mechanism/umpire/E_PARAMETER_JUDGE.h"
#include "mechanism/umpire/JUDGEMENT_FORMATION_EVENT.h"

namespace Vesk::Mechanism {

class Judge;

// One umpire's reaction to one formation event: set up once, when it is made, it writes where
// the umpire stands or walks, where he looks and which call he makes into his act list. Owned
// by the formation manager until a later event replaces it; the umpire belongs to the umpire
// manager.
class JudgementFormationBehaviour {
public:
    JudgementFormationBehaviour(Judge* umpire, E_PLAYER_POSITION role, JUDGEMENT_FORMATION_BEHAVIOUR_TYPE type,
                                Engine::Vector3 startPos, float startTime, bool isFlyOut);

    void SetEnd() { isEnd = true; }
    void Reset();

    JUDGEMENT_FORMATION_BEHAVIOUR_TYPE BehavType = JUDGEMENT_FORMATION_BEHAVIOUR_TYPE::NONE;
    Judge* judgement = nullptr;
    float StartBehavTime = 0.0f;
    float EndBehavTime = 0.0f;
    float turn_angle = 0.0f;
    Engine::Vector3 M_StartPos;
    Engine::Vector3 M_EndPos;
    Engine::Vector3 R_CurLookPos;
    Engine::Vector3 R_LookAtTarget;
    E_PARAMETER_JUDGE MotionParameter = E_PARAMETER_JUDGE::none;
    E_PLAYER_POSITION judgeRole = E_PLAYER_POSITION::ePP_NONE;
    bool isStart = false;
    bool isEnd = false;
    bool runner1B = false;
    bool runner2B = false;
    bool runner3B = false;
    bool isInsidePos = false;
    bool needMove = false;
    bool IsFlyOut = false;
    bool noRunner = false;
    bool Priority = false;

private:
    void Setup(float startTime);
    void SetupHit();
    void SetupHitInside();
    void SetReadyPosition();
    void SetRotateTargetPosition(Engine::Vector3 target, bool lerp);
    void SetRotateTargetBasePos();
    void SetRewindPosition();
    void SetAnimationParameter();
    void Set_Rewind_Move();
    void Set_LookAtTarget();
    void SetEndPos_Move();
    void Adjust_Rewind_Position_And_Time();
    E_PARAMETER_JUDGE ChooseMotionParameter() const;
    bool OnlyRunnerOn3B() const { return runner3B && !runner1B && !runner2B; }
    bool IsHome() const { return judgeRole == E_PLAYER_POSITION::ePP_JUDGE_H; }
    bool Is2B() const { return judgeRole == E_PLAYER_POSITION::ePP_JUDGE_2B; }
};

}  // namespace Vesk::Mechanism
