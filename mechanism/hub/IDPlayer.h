#pragma once

#include "base/play/E_PLAYER_POSITION.h"

namespace Vesk::Mechanism {

class Actor;
class DPlayer;

// What the hub and the actor ask of a fielder's component. The fielding component derives
// from it; Actor::SetDefenseAI builds it through the factory the hub hands it.
class IDPlayer {
public:
    virtual ~IDPlayer() = default;

    virtual void SetPlayer(Actor& actor) = 0;
    virtual Actor* GetActor() const = 0;
    virtual E_PLAYER_POSITION DefenseRole() const = 0;
    // Clears the fielder's state and acts; a full reset also its per-play data and the actor's
    // IKStateMachineHash. Empty here so a component that keeps no such state need not override it.
    virtual void Reset(bool /*fullReset*/) {}
    // The real fielding component; null for another kind.
    virtual DPlayer* Fielder() { return nullptr; }
};

}  // namespace Vesk::Mechanism
