/*
 * Puts one person on the field together from parts that may each be absent, and passes resets,
 * pauses and visibility on to the parts that exist. SetPlayerDefault makes the model and the
 * driver once it has a scene object. SetDefenseAI and SetRunnerAI then attach the component that
 * fits playerRole, so the role has to be set before them. Remove drops the parts but leaves the
 * identity fields.
 */
#include "mechanism/actors/Actor.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "mechanism/actors/ActorGraphic.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/IDPlayer.h"
#include "mechanism/hub/IRunnerAI.h"

namespace Vesk::Mechanism {

void Actor::SetPlayerDefault(Engine::GameObject* goPlayer, PlayerPitcherHand hand, bool bHomeTeam, bool bLeft,
                             int uniqueTID, int cardID, int uniformID) {
    playerUniqueTID = uniqueTID;
    cardTID = cardID;
    uniformTID = uniformID;
    pitcherHand = hand;
    isHomeTeam = bHomeTeam;
    isLeftHand = bLeft;
    // Without a scene object the identity is still stored, but no model or driver is made.
    if (!goPlayer) return;
    if (!model) model = std::make_unique<ActorObject>();
    model->Setting(goPlayer, isLeftHand);
    // The driver's constructor takes its animator from the model's object, so the model has to be
    // set up first.
    if (!actorAnim) actorAnim = std::make_unique<ActorAnimation>(*this);
}

void Actor::SetDefenseAI(const std::function<std::shared_ptr<IDPlayer>(Actor&)>& make) {
    if (!isDefender()) return;
    if (!dPlayer) {
        if (make) {
            dPlayer = make(*this);
        } else {
            Engine::Debug::LogError("Actor : no fielder factory");
        }
        if (dPlayer) dPlayer->SetPlayer(*this);
    } else if (!model) {
        // A kept component is handed the actor again only while there is no model; otherwise just
        // the two parameters below are written.
        dPlayer->SetPlayer(*this);
    }
    // A left-handed catcher still gets false here.
    AniParamFunc::SetBool(this, "LeftHand", isLeftHand && !isCatcher());
    AniParamFunc::SetBool(this, "Infielder", isInfielder());
}

void Actor::SetRunnerAI(const std::function<std::shared_ptr<IRunnerAI>(Actor&)>& make) {
    if (!isBatter() && !isRunner()) return;
    if (!aiRunner) {
        if (make) {
            aiRunner = make(*this);
        } else {
            Engine::Debug::LogError("Actor : no runner factory");
        }
    }
    // Unlike the fielding component, a kept runner component is initialized again at every call.
    if (aiRunner) aiRunner->Initialize(*this);
    AniParamFunc::SetBool(this, "bLeft", isLeftHand);
}

void Actor::Reset() {
    if (actorAnim) actorAnim->Reset();
    if (model) model->RepositionFootStep();
    if (actorGraphic) actorGraphic->RepositionFootStep(true);
    HelmetDrop = false;
    ReActiveCapAndHelmet();
}

void Actor::ReActiveCapAndHelmet() {
    if (!actorGraphic) return;
    if (isDefender()) {
        if (!isCatcher()) actorGraphic->ActiveDefenderCap(true);
    } else {
        actorGraphic->ActiveRunnerHelmet(true);
    }
}

void Actor::SwitchPartsRole() {
    if (actorGraphic) actorGraphic->SwitchPartsRole(playerRole);
}

void Actor::SwitchBatter2RunnerParts() {
    if (actorGraphic) actorGraphic->SwitchBatter2RunnerParts();
}

void Actor::ExceptActiveParts_Camera(bool active) {
    if (isCatcher() && actorGraphic) actorGraphic->ActiveCacherParts_Camera(active);
}

void Actor::SetActive(bool active) {
    if (!model || !model->gameObject()) return;
    model->gameObject()->SetActive(active);
    // Activation comes first: parameter writes skip an inactive animator, so triggers could not be
    // cleared on an object still switched off.
    if (active && actorAnim) actorAnim->ResetStateMachine();
}

void Actor::Pause() {
    if (actorAnim) actorAnim->Pause();
}

void Actor::UnPause() {
    if (actorAnim) actorAnim->UnPause();
}

void Actor::Remove() {
    if (model) model->Remove();
    if (actorAnim) actorAnim->Remove();
    actorAnim.reset();
    // The appearance is not owned, so it is only forgotten here.
    actorGraphic = nullptr;
    model.reset();
    aiRunner.reset();
    dPlayer.reset();
}

bool Actor::isRunner() const { return Utility::IsRunner(playerRole); }
bool Actor::isDefender() const { return Utility::IsDefenser(playerRole); }
bool Actor::isCoach() const { return Utility::IsCoach(playerRole); }
bool Actor::isJudge() const { return Utility::IsJudge(playerRole); }
bool Actor::isInfielder() const { return Utility::IsInFielder(playerRole); }
bool Actor::isOutfielder() const { return Utility::IsOutFielder(playerRole); }

}  // namespace Vesk::Mechanism
