#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "mechanism/umpire/JUDGEMENT_FORMATION_EVENT.h"
#include "mechanism/umpire/JudgementFormationBehaviour.h"

#include <array>
#include <memory>

namespace Vesk::Mechanism {

class JudgeManager;

// Turns umpire-formation events into one behaviour record per umpire, runs the formation
// clock and lets every umpire with a record play his acts each fixed step. Owned by the umpire
// manager, which it points back to.
class JudgementFormationManager {
public:
    explicit JudgementFormationManager(JudgeManager* owner);

    // The event for the four umpires, home plate first.
    void OnEvent(JUDGEMENT_FORMATION_EVENT event);
    void OnEvent(JUDGEMENT_FORMATION_EVENT event, E_PLAYER_POSITION role, bool isFlyOut);
    void AddFormationBehaviour(E_PLAYER_POSITION role, JUDGEMENT_FORMATION_BEHAVIOUR_TYPE type, float startOffset,
                               bool isFlyOut);
    bool Is_Addtional_Rotate_Possible(E_PLAYER_POSITION role) const;
    void FixedUpdate();
    void PlayAct_Judgement(float time);
    // Empties the records; the clock keeps running.
    void Reset();
    void Initialize() { CurTime = 0.0f; }
    void SetCurTime(float time) { CurTime = time; }

    // Null for an umpire without a record.
    const JudgementFormationBehaviour* GetBehaviour(E_PLAYER_POSITION role) const;

    JudgeManager* judgeMgr = nullptr;
    float CurTime = 0.0f;
    float BehavEndTime = 0.0f;
    JUDGEMENT_FORMATION_EVENT CurEvent = JUDGEMENT_FORMATION_EVENT::None;
    E_PLAYER_POSITION judgeRole = E_PLAYER_POSITION::ePP_NONE;

private:
    void OnHitEvent(E_PLAYER_POSITION role);

    // One record per umpire, home plate first: the role order every step plays them in.
    std::array<std::unique_ptr<JudgementFormationBehaviour>, 4> JudgementBehaviour;
};

}  // namespace Vesk::Mechanism
