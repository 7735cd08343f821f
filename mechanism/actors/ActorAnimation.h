#pragma once

#include "engine/object/Ref.h"
#include "mechanism/actors/AnimatorEvent.h"
#include "mechanism/hub/IActorAnimSetter.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class AnimatorOverrideController;
class GameObject;
class RuntimeAnimatorController;
}  // namespace Engine

namespace Vesk::Mechanism {

class Actor;
class PlayerStateMachineBase;

// The animator driver of one actor: builds an override controller over the setter's source
// controller, lets the setter replace clips, resets the parameters by role and pauses. Made
// by its actor with the model; holds the model's objects weakly.
class ActorAnimation {
public:
    // The player's motions: implemented by the player animation of the appearance.
    using ISetter = IActorAnimSetter;

    // Takes the model's animator, adding one (with an error logged) when it has none.
    explicit ActorAnimation(Actor& actor);
    // The setter may outlive the driver: it is told to let go.
    ~ActorAnimation();
    ActorAnimation(const ActorAnimation&) = delete;
    ActorAnimation& operator=(const ActorAnimation&) = delete;

    // The registry shared by every actor, made on first use.
    static AnimatorEvent& AnimEvent();

    void Setting(ISetter* setter);
    bool Refresh(bool force);
    void ResetStateMachine();
    void Reset();
    void ResetDefence();
    void ResetOffense();
    void ForcePlayAnimation(std::string_view szStateName, int layer, float normalizedTime);
    std::string GetNoPlayedTrigger() const;
    void Pause();
    void UnPause();
    void Remove();

    ISetter* setter() const { return setter_; }
    Engine::Animator* animator() const { return animator_.get(); }
    const std::shared_ptr<Engine::AnimatorOverrideController>& animOverrideCtrl() const { return animOverrideCtrl_; }

    // Writes that skip an animator that is missing or not active and enabled (the hub's calls).
    void SetParameterInt(std::string_view param, int value);
    void SetParameterBool(std::string_view param, bool value);
    void SetParameterTrigger(std::string_view param);
    void ResetTrigger(std::string_view param);
    void ResetAllTriggers();

private:
    std::string ObjectName() const;

    Actor* actor_ = nullptr;
    Engine::Ref<Engine::GameObject> actorObject_;
    ISetter* setter_ = nullptr;
    Engine::Ref<Engine::Animator> animator_;
    std::shared_ptr<Engine::AnimatorOverrideController> animOverrideCtrl_;
    // The animator's player behaviours, taken at its bind of that generation.
    std::vector<PlayerStateMachineBase*> stateMachines_;
    int stateMachinesBind_ = -1;
};

}  // namespace Vesk::Mechanism
