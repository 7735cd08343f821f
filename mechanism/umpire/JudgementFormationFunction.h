#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "engine/math/Vector3.h"
#include "mechanism/umpire/JUDGEMENT_FORMATION_EVENT.h"

namespace Vesk::Mechanism {

// The umpire formation's fixed spots and the behaviour kinds read from the play.
class JudgementFormationFunction {
public:
    JudgementFormationFunction() = default;

    // Turns toward the base of a throw.
    static bool Is_Addtional_Rotate(JUDGEMENT_FORMATION_BEHAVIOUR_TYPE type);
    // 27 + the batted-ball fielder's role while the fielding is set up; NONE otherwise.
    static JUDGEMENT_FORMATION_BEHAVIOUR_TYPE GetBehaviourType_By_HitCatch();
    static JUDGEMENT_FORMATION_BEHAVIOUR_TYPE GetBehaviourType_By_Steal();
    static JUDGEMENT_FORMATION_BEHAVIOUR_TYPE GetBehaviourType_By_Hold();

    // Where an umpire stands between pitches; the second-base umpire has an inside spot too.
    // Other roles: nothing.
    static bool ReadySpot(E_PLAYER_POSITION role, bool inside, Engine::Vector3& spot);
    // Where an umpire walks on a batted ball or a steal; other roles: nothing.
    static bool MoveTarget(E_PLAYER_POSITION role, bool inside, Engine::Vector3& target);
};

}  // namespace Vesk::Mechanism
