#include "match/hub/MatchUtility.h"

#include "match/hub/GameManager.h"
#include "match/hub/MatchParts.h"
#include "match/state/Player.h"
#include "match/state/PlayerAttribute.h"

// The catcher's call reads the pitcher's scouting report, which lives with the live match's
// players: it is defined here, above them, so the formulas of the hub stay below the players.
namespace Match {

bool MatchUtility::CalcCatcherLead(PitchType& pitchType, Engine::Vector3& pitchPos) {
    pitchType = PitchType::Max;
    pitchPos = Engine::Vector3::zero;
    GameManager* mgr = IUtility::gameMgr();
    const IPlayerManager* players = mgr ? mgr->playerMgr() : nullptr;
    const Player* pitcher = players ? players->GetPlayer(Vesk::Mechanism::E_PLAYER_POSITION::ePP_P) : nullptr;
    const PlayerAttribute* attribute = pitcher ? pitcher->playerAttribute() : nullptr;
    if (!attribute) return false;
    pitchType = attribute->GetPitchTypeByID(attribute->GetRandomPitchTID());
    const Engine::Vector2 pos = attribute->GetRandomPitchPos(false);
    pitchPos = Engine::Vector3(pos.x, pos.y, 0.0f);
    return pitchType != PitchType::Max;
}

}  // namespace Match
