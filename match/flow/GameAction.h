#pragma once

#include "match/camera/CameraData.h"
#include "mechanism/hub/CallBackManager.h"
#include "tables/parts/PartsType.h"

#include <functional>
#include <optional>

namespace Match {

class GameManager;
class Player;

// The match's receiver of the mechanism's action callbacks: judgement reports go to the flow,
// camera requests to the match camera, and bat switches to the batter's figure. Made and owned
// by the match manager, which registers it with the mechanism's callback manager.
class GameAction : public Vesk::Mechanism::CallBackManager::Action {
public:
    explicit GameAction(GameManager* gm) : gameMgr(gm) {}

    void OnJudgeReport(Vesk::Mechanism::AI_REPORT report, Vesk::Mechanism::E_PLAYER_POSITION position,
                       Vesk::Mechanism::MBaseType targetBase) override;
    void OnSetCamTarget(Engine::GameObject* target) override;
    void OnActiveCamera(Vesk::Mechanism::MCameraType type) override;
    void SetupThrowToInfieldCam(float time) override;
    void Bat_To_OtherHand() override;
    void Bat_To_MainHand() override;

    // The match camera's type for a mechanism request; none for an unknown one.
    static std::optional<CameraType> ConvertCamera(Vesk::Mechanism::MCameraType type);
    // The bat to show for a batter who bats left or right, in his main hand or the other.
    static partsType BatParts(bool batsLeft, bool mainHand);

private:
    // The bat in the batter's main hand, or else in his other hand.
    void ShowBat(bool mainHand);

    GameManager* gameMgr = nullptr;
};

}  // namespace Match
