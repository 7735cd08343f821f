#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/actors/PlayerStateMachineBase.h"

#include <functional>
#include <initializer_list>
#include <string_view>

class MovingPartsObject;

namespace Engine {
class Animator;
class GameObject;
struct AnimatorStateInfo;
}  // namespace Engine

namespace Vesk::Mechanism {

class ActorGraphic;

// What the part-dropping behaviours share: the chance roll, the spawn of the loose copy from
// the built-in template and the root motion of the catcher's states.
class DropPartsBehaviour : public PlayerStateMachineBase {
public:
    static constexpr std::string_view TemplatePath = "Player/HelmBouncePrefab";

    // The roll a drop chance is compared with, uniform from 0 to 100; tests replace it.
    using Roll = std::function<float()>;
    static Roll SetRoll(Roll roll);
    static float NextRoll();

protected:
    DropPartsBehaviour() = default;
    explicit DropPartsBehaviour(std::string path) : PlayerStateMachineBase(std::move(path)) {}

    // Makes the loose copy, hands it to the additional-object manager, starts it, hides the worn
    // part and dresses the copy like it. False when the template cannot be made.
    bool Spawn(Engine::Animator& animator, const std::function<void(MovingPartsObject&)>& start,
               void (ActorGraphic::*hide)(bool), std::initializer_list<std::string_view> wornNames);
    // Keeps the worn part hidden while the copy lies on the field.
    void KeepHidden(void (ActorGraphic::*hide)(bool));
    bool FielderCanDrop() const;
    void MoveModelToRoot(Engine::Animator& animator);
};

// A catcher throwing off his mask.
class DropCatcherHelm : public DropPartsBehaviour {
public:
    DropCatcherHelm() : DropPartsBehaviour("DEFENDER.DEFENSE") {}
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
    void DropHelm(Engine::Animator& animator);

    Engine::Vector3 DropPos;
    float MomentumZ = 0.0f;
    bool Run = false;
};

// A fielder losing his cap a moment into a dive.
class DropDefenderCap : public DropPartsBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
    void DropCap(Engine::Animator& animator);

    Engine::Vector3 DropPos;
    float MomentumZ = 0.0f;
    bool Run = false;
    bool DropExecute = false;
    float Delay = 0.0f;
    float time = 0.0f;
};

// A runner losing his helmet.
class DropRunnerHelmet : public DropPartsBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
    void DropHelmet(Engine::Animator& animator);

    Engine::Vector3 DropPos;
    float MomentumZ = 0.0f;
    bool Run = false;
};

// A catcher taking his mask off by hand: it follows the hand, then falls.
class AttchHelmToHand : public DropPartsBehaviour {
public:
    AttchHelmToHand() : DropPartsBehaviour("DEFENDER.DEFENSE") {}
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;

    float DropTime = 0.4f;
    float MomentumZ = -0.5f;
};

}  // namespace Vesk::Mechanism
