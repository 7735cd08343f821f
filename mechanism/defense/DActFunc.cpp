/*
 * Picks the motion id for hustle and line-drive catches and clears leftover catch-end work from a
 * fielder. The pickers work from their arguments and the DDefine limits alone, so equal input
 * gives an equal motion. The cleanup goes through the current DefenseManager's formation manager
 * first and then the fielder's own acts and triggers.
 */
#include "mechanism/defense/DActFunc.h"

#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/Instance.h"

namespace Vesk::Mechanism {

using H = HUSTLE_CATCH_PARAMETER;
using L = LINEDRIVE_CATCH_PARAMETER;

H DActFunc::GetHustleCatchParameter(float ballHeight, float ballDist, DEFENSE_DIRECTION dir) {
    // A distance exactly at the limit already dives.
    const bool diving = !(ballDist < DDefine::Hustle_Diving_Dist);
    // Bands are half open: a ball exactly at Hustle_Low_Height is in band 1.
    const int band = ballHeight < DDefine::Hustle_Low_Height ? 0 : (ballHeight < DDefine::Hustle_High_Height ? 1 : 2);
    switch (dir) {
        case DEFENSE_DIRECTION::ForeHand:
            // Height is tested before distance, so a top-band ball is a jump even when it is far
            // enough for a dive.
            if (band == 2) return H::FOREHAND_JUMP;
            if (diving) return H::FOREHAND_DIVING;
            return band == 0 ? H::FOREHAND_LOW : H::FOREHAND_CENTER;
        // Front has no diving motion here, so the distance is ignored.
        case DEFENSE_DIRECTION::Front:
            return band == 0 ? H::FRONT_LOW : (band == 1 ? H::FRONT_CENTER : H::FRONT_JUMP);
        default:
            if (band == 2) return H::BACKHAND_JUMP;
            if (diving) return H::BACKHAND_DIVING;
            return band == 0 ? H::BACKHAND_LOW : H::BACKHAND_CENTER;
    }
}

H DActFunc::GetHustleCatchParameter_TexasFly(int runtype) {
    return runtype == 4 ? H::TEXAS_FLY_HUSTLE_BACKHAND : H::TEXAS_FLY_HUSTLE_FOREHAND;
}

L DActFunc::GetLineDriveCatchParameter(float ballHeight, float playerXPos, float ballXPos, bool isLeftHand) {
    // Forehand for a right-hander when the ball is on his +x side; the other side or hand swaps.
    const bool forehand = (playerXPos < ballXPos) != isLeftHand;
    // Example: player x 2, ball x 5, left-hander: 2 < 5 is true, true != true is false, so he
    // catches backhand.
    if (ballHeight < DDefine::Low_Catch_Height) return forehand ? L::FOREHAND_LOW : L::BACKHAND_LOW;
    if (ballHeight < DDefine::Waist_Hight_Catch_Height) return forehand ? L::FOREHAND_CENTER : L::BACKHAND_CENTER;
    return forehand ? L::FOREHAND_HIGH : L::BACKHAND_HIGH;
}

void DActFunc::RemoveCatchEndBehaviour(DPlayer* p) {
    if (!p) return;
    auto* dm = DefenseManager::Current();
    IDFieldFormationManager* formation = dm ? dm->FIELD_FORMATION_MANAGER() : nullptr;
    if (!formation) return;
    formation->RemoveReserveCatchEndBehaviour(p);
    // False also ends rotations that have not started yet.
    p->ClearRotation(false);
    // Both calls are needed: one clears a trigger already raised, the other ends queued animations
    // that would raise it later.
    for (const char* trigger : {"CatchEnd", "StopWalk", "Turn"}) {
        p->ResetTrigger(trigger);
        p->RemoveActAnimation(trigger);
    }
    p->RemoveStandAndTurn();
}

}  // namespace Vesk::Mechanism
