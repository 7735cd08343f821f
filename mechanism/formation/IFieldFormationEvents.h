#pragma once

#include "base/play/FormationEnums.h"
#include "base/play/MBaseType.h"

struct FormationData;

namespace Vesk::Mechanism {

class DFieldFormationManager;
class DPlayer;
class IRunnerAI;

// The formation's handling of play events, of behaviours received from the formation host and of
// defensive shifts. The manager stores and promotes behaviours; what an event gives each fielder
// is decided here. DFieldFormationManager::Factory installs FieldFormationEvents unless it is given
// another; a manager without one chooses nothing on its events.
class IFieldFormationEvents {
public:
    virtual ~IFieldFormationEvents() = default;
    // `CurEvent` is already set when these run.
    virtual void OnEvent(DFieldFormationManager& manager, FIELD_FORMATION_EVENT event) = 0;
    virtual void OnEventPlayer(DFieldFormationManager& manager, FIELD_FORMATION_EVENT event, DPlayer* p,
                               MBaseType base, float startDelay) = 0;
    // Runners may be absent.
    virtual void OnFormationShift(DFieldFormationManager& manager, const FormationData& formation,
                                  bool bHomerunFormation, IRunnerAI* runner1B, IRunnerAI* runner3B) = 0;
    // Plays the received behaviours that are due at `curTime`.
    virtual void Update_RecievedPacket(DFieldFormationManager& manager, float curTime) = 0;
};

}  // namespace Vesk::Mechanism
