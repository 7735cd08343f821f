#pragma once

#include "base/play/E_PLAYER_POSITION.h"

namespace Vesk::Mechanism {

// How an actor's model is dressed; the player's figure object implements it.
class ActorGraphic {
public:
    virtual ~ActorGraphic() = default;

    virtual void RepositionFootStep(bool force) = 0;
    virtual void SwitchPartsRole(E_PLAYER_POSITION role) = 0;
    virtual void SwitchBatter2RunnerParts() = 0;
    virtual void ActiveCacherParts_Camera(bool active) = 0;
    virtual void ActiveRunnerHelmet(bool active) = 0;
    virtual void ActiveCatcherHelmet(bool active) = 0;
    virtual void ActiveDefenderCap(bool active) = 0;
    virtual void ActiveHair(bool active) = 0;
};

}  // namespace Vesk::Mechanism
