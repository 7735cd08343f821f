#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "mechanism/actors/ActorAnimation.h"
#include "mechanism/actors/ActorAttribute.h"
#include "mechanism/actors/ActorObject.h"
#include "mechanism/hub/IDPlayer.h"
#include "mechanism/hub/PlayEnums.h"

#include <functional>
#include <memory>

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Vesk::Mechanism {

class ActorGraphic;
class DPlayer;
class IDPlayer;
class IRunnerAI;

// The mechanism's object for one person on the field: the model, its animator driver, the
// appearance interface and its fielding or running component. Owned by the hub's actor
// registry for the whole match; the fielding and running components are shared with their
// makers (a component of the model, or an object the maker keeps). The model and the driver
// are made the first time a scene object is given and kept until Remove.
class Actor {
public:
    void SetPlayerPosition(E_PLAYER_POSITION position) { playerRole = position; }
    void SetPlayerDefault(Engine::GameObject* goPlayer, PlayerPitcherHand hand, bool bHomeTeam, bool bLeft,
                          int uniqueTID, int cardID, int uniformID);
    void SetActorGraphic(ActorGraphic* obj) { actorGraphic = obj; }
    // The fielding and running components, built by the maker the hub hands on (the builder's
    // real DPlayer and RunnerAI, or a test's); without a maker an error names it and the actor
    // has none.
    void SetDefenseAI(const std::function<std::shared_ptr<IDPlayer>(Actor&)>& make);
    void SetRunnerAI(const std::function<std::shared_ptr<IRunnerAI>(Actor&)>& make);
    void Reset();
    void ReActiveCapAndHelmet();
    void SetHelmetDrop(bool flag) { HelmetDrop = flag; }
    void SwitchPartsRole();
    void SwitchBatter2RunnerParts();
    void ExceptActiveParts_Camera(bool active);
    void SetActive(bool active);
    void Pause();
    void UnPause();
    // In the header: the frame's walk over every actor is gone at compile time while the model's
    // step has nothing to do.
    void Update() {
        if (model) model->UpdateObject();
    }
    void Remove();

    Engine::Animator* animator() const { return actorAnim ? actorAnim->animator() : nullptr; }
    bool isBatter() const { return playerRole == E_PLAYER_POSITION::ePP_BATTER; }
    bool isPitcher() const { return playerRole == E_PLAYER_POSITION::ePP_P; }
    bool isCatcher() const { return playerRole == E_PLAYER_POSITION::ePP_C; }
    bool isRunner() const;
    bool isDefender() const;
    bool isCoach() const;
    bool isJudge() const;
    bool isInfielder() const;
    bool isOutfielder() const;
    // dPlayer as the real fielding component; null for none or another kind.
    DPlayer* fielder() const { return dPlayer ? dPlayer->Fielder() : nullptr; }

    std::unique_ptr<ActorObject> model;
    std::unique_ptr<ActorAnimation> actorAnim;
    ActorGraphic* actorGraphic = nullptr;
    int IKStateMachineHash = -1;
    std::shared_ptr<IRunnerAI> aiRunner;
    std::shared_ptr<IDPlayer> dPlayer;
    PlayerPitcherHand pitcherHand = PlayerPitcherHand::R_Over;
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    int playerUniqueTID = 0;
    int cardTID = 0;
    int uniformTID = 0;
    bool isLeftHand = false;
    bool isHomeTeam = false;
    bool HelmetDrop = false;
    // Never replaced; Remove keeps it.
    ActorAttribute actorAttrib;
};

}  // namespace Vesk::Mechanism
