/*
 * Drives one actor's animator, from choosing its controller to putting its parameters back to
 * rest. Setting takes a setter and calls Refresh, which wraps the setter's source controller in an
 * override controller, installs it and lets the setter replace clips. ResetStateMachine then hands
 * the actor to the player behaviours of the current bind. Reset picks the resting parameters by
 * role. The actor and the setter are plain pointers, cleared by Remove, while the model's objects
 * are weak and looked up again at each use.
 */
#include "mechanism/actors/ActorAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/ControllerGraph.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/AnimatorParameters.h"
#include "mechanism/actors/PlayerStateMachineBase.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/IDPlayer.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/Instance.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vesk::Mechanism {

namespace {

constexpr const char* CatcherWaitState = "DEFENDER.CATCHER.C_WAIT.HD_wait";

// Every bind makes a few hundred behaviours, and the fielders and batters bind the same few
// graphs again at every change of side. A graph makes the same classes in the same order at
// every bind, so where its player behaviours stand is kept for as long as the graph lives
// (for a list of the length it was taken from).
struct PlayerSlots {
    // Held weakly so that the cache does not keep a graph alive and can tell when one is gone.
    std::weak_ptr<const Engine::ControllerGraph> graph;
    std::size_t count = 0;
    std::vector<std::uint32_t> slots;
};

// The returned reference points into the static list, and a later call may erase or move entries,
// so it has to be used up before the next call.
const std::vector<std::uint32_t>& PlayerSlotsOf(const std::shared_ptr<const Engine::ControllerGraph>& graph,
                                               const std::vector<Engine::StateMachineBehaviour*>& all) {
    static std::vector<PlayerSlots> kept;
    for (const PlayerSlots& k : kept) {
        // The length has to match too, since the kept positions index into the caller's list.
        if (k.count == all.size() && k.graph.lock() == graph) return k.slots;
    }
    // Clears out dead graphs and an entry of this graph taken at another length, so a graph never
    // has two entries.
    std::erase_if(kept, [&](const PlayerSlots& k) { return k.graph.expired() || k.graph.lock() == graph; });
    PlayerSlots& made = kept.emplace_back();
    made.graph = graph;
    made.count = all.size();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // If only the behaviours at 1 and 4 of a list of five are player behaviours, the slots
        // become {1, 4}. The casts are paid for once, not at every bind.
        if (dynamic_cast<PlayerStateMachineBase*>(all[i])) made.slots.push_back(static_cast<std::uint32_t>(i));
    }
    return made.slots;
}

}  // namespace

// An actor without a model or scene object leaves the animator empty, and the methods that reach
// for it then do nothing with it.
ActorAnimation::ActorAnimation(Actor& actor) : actor_(&actor) {
    Engine::GameObject* go = actor.model ? actor.model->gameObject() : nullptr;
    actorObject_ = go;
    if (!go) return;
    animator_ = go->GetComponent<Engine::Animator>();
    if (!animator_) {
        Engine::Debug::LogError("[ACTOR] not exist Animator : " + go->name());
        animator_ = go->AddComponent<Engine::Animator>();
    }
}

AnimatorEvent& ActorAnimation::AnimEvent() {
    static AnimatorEvent animEvent;
    return animEvent;
}

std::string ActorAnimation::ObjectName() const {
    const Engine::GameObject* go = actorObject_.get();
    return go ? go->name() : std::string("null");
}

ActorAnimation::~ActorAnimation() {
    // After Remove the setter is already null, so it is not told a second time.
    if (setter_) setter_->SetActor(nullptr);
}

void ActorAnimation::Setting(ISetter* setter) {
    // A setter let go of must not keep naming this actor: it may outlive it.
    if (setter_ && setter_ != setter) setter_->SetActor(nullptr);
    setter_ = setter;
    if (!setter_) return;
    // The setter learns its actor before Refresh asks it for a source controller and for its
    // clips.
    setter_->SetActor(actor_);
    Refresh(setter_->isRefresh());
}

// Returns false when there is no source or the clips could not be replaced; in the second case the
// new controller is already on the animator. Without force, an unchanged source keeps the present
// controller and its clips.
bool ActorAnimation::Refresh(bool force) {
    std::shared_ptr<Engine::RuntimeAnimatorController> source = setter_ ? setter_->FindSrcAnimator() : nullptr;
    if (!source) {
        Engine::Debug::LogError("[ACTOR] not exist source Animator : " + ObjectName());
        return false;
    }
    if (!force && animOverrideCtrl_ && animOverrideCtrl_->runtimeAnimatorController() == source) return true;

    animOverrideCtrl_ = std::make_shared<Engine::AnimatorOverrideController>(source);
    if (auto* a = animator_.get()) a->SetRuntimeAnimatorController(animOverrideCtrl_);
    if (!setter_->ReplaceAnimation()) {
        Engine::Debug::LogError("[ACTOR] failed Replace Animation : " + ObjectName());
        return false;
    }
    // An inactive object is left alone here; Actor::SetActive(true) does this reset when it is
    // switched on.
    if (const Engine::GameObject* go = actorObject_.get(); go && go->activeInHierarchy()) ResetStateMachine();
    return true;
}

void ActorAnimation::ResetStateMachine() {
    AniParamFunc::ClearTriggers(actor_);
    Engine::Animator* a = animator_.get();
    if (!a) return;
    // A new generation means the animator was bound again, and the kept pointers belong to the
    // previous bind. Starting from -1 makes the first call gather them.
    if (const int bind = a->bindGeneration(); bind != stateMachinesBind_) {
        stateMachines_.clear();
        const std::vector<Engine::StateMachineBehaviour*> all = a->GetBehaviours<Engine::StateMachineBehaviour>();
        const Engine::RuntimeAnimatorController* controller = a->runtimeAnimatorController().get();
        if (!all.empty() && controller) {
            // The positions passed a dynamic_cast when they were recorded for this graph, so a
            // static_cast is enough here.
            for (const std::uint32_t i : PlayerSlotsOf(controller->graph(), all))
                stateMachines_.push_back(static_cast<PlayerStateMachineBase*>(all[i]));
        }
        // Recorded even when nothing was found, so the search waits for the next bind.
        stateMachinesBind_ = bind;
    }
    // Runs at every reset, not just after a new bind.
    for (PlayerStateMachineBase* behaviour : stateMachines_) behaviour->Initialize(actor_);
}

// A role that is neither defender, batter nor runner is left as it is.
void ActorAnimation::Reset() {
    if (!actor_) return;
    if (actor_->isDefender()) {
        ResetDefence();
    } else if (actor_->isBatter() || actor_->isRunner()) {
        ResetOffense();
    }
}

void ActorAnimation::ResetDefence() {
    if (!actor_) return;
    Actor* a = actor_;
    if (a->dPlayer) a->dPlayer->Reset(true);
    using P = E_PARAMETER_DEFENDER;
    if (a->isPitcher() || a->isCatcher()) {
        for (P p : {P::SituationType, P::SituationDetailType, P::CatcherCatchType, P::CatcherCatchDetailType,
                    P::nPitcherThrowType}) {
            AniParamFunc::SetInt(a, p, 0);
        }
        for (P p : {P::bPitcherThrow, P::bHit, P::bCatcherCatch, P::bCatcherCatchEnd}) AniParamFunc::SetBool(a, p, false);
        // Triggers are cleared before PitcherWait is set further down, or the fresh trigger could
        // be lost.
        Instance::ResetTrigger_Defense(a->playerRole);
    }
    if (a->isCatcher()) {
        // The catcher is put straight at the start of the wait state instead of going there by a
        // trigger.
        ForcePlayAnimation(CatcherWaitState, 0, 0.0f);
    } else if (a->isPitcher()) {
        const IPlayFunctions* play = Instance::PLAY_FUNCTIONS();
        const int runners = play ? play->GetRunnerCount(RunnerCountType::normal) : 0;
        // Empty bases give 2 and one or more runners give 1. Without play functions the count is
        // taken as 0, which gives 2.
        AniParamFunc::SetInt(a, P::nPitcherThrowType, runners < 1 ? 2 : 1);
        AniParamFunc::SetTrigger(a, P::PitcherWait);
    } else {
        AniParamFunc::SetTrigger(a, "Idle");
    }
}

void ActorAnimation::ResetOffense() {
    if (!actor_) return;
    Actor* a = actor_;
    Instance::ResetTrigger_Offense(a->playerRole);
    if (a->isBatter()) {
        // The event comes before the writes below, so those parameters end at rest whatever it
        // sets during the call. Runners skip the event but get the same writes, batter parameters
        // included.
        if (EventManager* events = Instance::EVENT_MANAGER()) events->OnEvent_Offense(OFFENSE_EVENT_TYPE::BatterWait, -1);
    }
    using B = atk_batter;
    AniParamFunc::SetBool(a, atk_common::bOut, false);
    for (B p : {B::bBunt, B::bReady, B::bHit, B::NotOut}) AniParamFunc::SetBool(a, p, false);
    AniParamFunc::SetInt(a, atk_common::nEventType, 0);
    AniParamFunc::SetInt(a, atk_common::nEventDetailType, 0);
    AniParamFunc::SetInt(a, B::nHitStep, 0);
    // The centre of the nine strike-zone cells.
    AniParamFunc::SetInt(a, B::nStrikeZone, 5);
    AniParamFunc::SetInt(a, B::nSwing, 0);
    AniParamFunc::SetInt(a, B::nBatterValue, 0);
    AniParamFunc::SetFloat(a, B::fHitBlendX, 0.0f);
    AniParamFunc::SetFloat(a, B::fHitBlendY, 0.0f);
}

void ActorAnimation::ForcePlayAnimation(std::string_view szStateName, int layer, float normalizedTime) {
    if (auto* a = animator_.get()) a->Play(szStateName, layer, normalizedTime);
}

// Returns the name of the first trigger that still reads as set, meaning no transition has used it
// up, or an empty string when there is none.
std::string ActorAnimation::GetNoPlayedTrigger() const {
    const Engine::Animator* a = animator_.get();
    if (!a) return {};
    for (const auto& p : a->parameters()) {
        if (p.type == Engine::AnimatorControllerParameterType::Trigger && a->GetBool(p.nameHash)) return p.name;
    }
    return {};
}

void ActorAnimation::Pause() {
    if (auto* a = animator_.get()) a->SetSpeed(0.0f);
}

void ActorAnimation::UnPause() {
    // Goes back to normal speed, not to a speed remembered from before the pause.
    if (auto* a = animator_.get()) a->SetSpeed(1.0f);
}

void ActorAnimation::Remove() {
    // The setter has to be told while the pointer is still held. Once actor_ is null the role
    // resets return at once.
    if (setter_) setter_->SetActor(nullptr);
    animOverrideCtrl_.reset();
    actor_ = nullptr;
    actorObject_.reset();
    setter_ = nullptr;
    animator_.reset();
}

void ActorAnimation::SetParameterInt(std::string_view param, int value) { AniParamFunc::SetInt(actor_, param, value); }
void ActorAnimation::SetParameterBool(std::string_view param, bool value) { AniParamFunc::SetBool(actor_, param, value); }
void ActorAnimation::SetParameterTrigger(std::string_view param) { AniParamFunc::SetTrigger(actor_, param); }
void ActorAnimation::ResetTrigger(std::string_view param) { AniParamFunc::ResetTrigger(actor_, param); }
void ActorAnimation::ResetAllTriggers() { AniParamFunc::ClearTriggers(actor_); }

}  // namespace Vesk::Mechanism
