/*
 * Forwards mechanism callbacks to match objects looked up through the game manager on each call,
 * so no pointer to the flow, camera or batter is kept here. A missing flow handler or an
 * unconvertible camera type is logged, while a missing camera or batter just ends the call. Camera
 * types are translated and the bat is chosen from the batter's hand before anything is passed on.
 */
#include "match/flow/GameAction.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "engine/log/Debug.h"
#include "match/camera/GameCamera.h"
#include "match/hub/GameManager.h"
#include "match/hub/IActState.h"
#include "match/hub/MatchUtility.h"
#include "match/state/Player.h"
#include "match/state/Team.h"

namespace Match {

using Vesk::Mechanism::MCameraType;

void GameAction::OnJudgeReport(Vesk::Mechanism::AI_REPORT report, Vesk::Mechanism::E_PLAYER_POSITION position,
                               Vesk::Mechanism::MBaseType targetBase) {
    IActState* flow = gameMgr ? gameMgr->actState() : nullptr;
    if (!flow) {
        Engine::Debug::LogError("GameAction.OnJudgeReport : the match has no act-state handler (GameManager::actState)");
        return;
    }
    flow->OnJudgeReport(report, position, targetBase);
}

void GameAction::OnSetCamTarget(Engine::GameObject* target) {
    if (GameCamera* camera = gameMgr ? gameMgr->gameCamera() : nullptr) camera->SetTarget(target);
}

std::optional<CameraType> GameAction::ConvertCamera(MCameraType type) {
    // The two enums are matched name by name and not cast, so their numbering may differ. A new
    // mechanism camera needs its own case, or it comes out as nullopt.
    switch (type) {
        case MCameraType::HomeRun_Base1: return CameraType::HomeRun_base1;
        case MCameraType::HomeRun_Base2: return CameraType::HomeRun_base2;
        case MCameraType::HomeRun_Base3: return CameraType::HomeRun_base3;
        case MCameraType::HomeRun_Score1: return CameraType::HomeRun_Score1;
    }
    return std::nullopt;
}

void GameAction::OnActiveCamera(MCameraType type) {
    const std::optional<CameraType> converted = ConvertCamera(type);
    if (!converted) {
        Engine::Debug::LogError(Text::Format("ActiveCamera type convert failed! : {0}", static_cast<int>(type)));
        return;
    }
    if (GameCamera* camera = gameMgr ? gameMgr->gameCamera() : nullptr) camera->ActiveCamera(*converted, false, nullptr);
}

void GameAction::SetupThrowToInfieldCam(float time) {
    if (GameCamera* camera = gameMgr ? gameMgr->gameCamera() : nullptr) camera->SetupThrowToInfieldCam(time);
}

void GameAction::Bat_To_OtherHand() { ShowBat(false); }

void GameAction::Bat_To_MainHand() { ShowBat(true); }

partsType GameAction::BatParts(bool batsLeft, bool mainHand) {
    // A right-handed batter's own bat is bat_L, a left-handed batter's bat_R.
    const bool batR = mainHand ? batsLeft : !batsLeft;
    // A right-handed batter gets bat_L in his main hand and bat_R in the other; a left-handed one
    // gets bat_R and then bat_L.
    return batR ? partsType::bat_R : partsType::bat_L;
}

void GameAction::ShowBat(bool mainHand) {
    if (!gameMgr) return;
    Team* team = gameMgr->attackTeam();
    Player* batter = team ? team->curBatter() : nullptr;
    // Handedness is read from the card, so without a batter or his card the call changes nothing.
    if (!batter || !batter->playerBase()) return;
    const bool left = MatchUtility::IsLeftHand(false, batter->playerBase()->playerHand());
    batter->ShowBat(BatParts(left, mainHand));
}

}  // namespace Match
