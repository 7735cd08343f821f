/*
 * Turns scripting off and resets every record except statForce.
 */
#include "match/acts/GameForceSystem.h"

namespace Match {

void GameForceSystem::Reset() {
    isActive = false;
    hitForce.Reset();
    pitchForce.Reset();
    runForce.Reset();
    defenseForce.Reset();
}

}  // namespace Match
