#pragma once

#include <memory>

namespace Engine {
class RuntimeAnimatorController;
}

namespace Vesk::Mechanism {

class Actor;

// The player's motions as an actor's animator driver takes them: implemented by the player
// animation of the appearance, handed to the hub when an actor is made.
class IActorAnimSetter {
public:
    virtual ~IActorAnimSetter() = default;
    // The driver must rebuild its override controller even when the source is unchanged.
    virtual bool isRefresh() const = 0;
    // Null detaches.
    virtual void SetActor(Actor* actor) = 0;
    // Null when there is none.
    virtual std::shared_ptr<Engine::RuntimeAnimatorController> FindSrcAnimator() = 0;
    // Replaces clips in the driver's override controller; false on failure.
    virtual bool ReplaceAnimation() = 0;
    virtual bool ReplaceDefaultAnimation() = 0;
};

}  // namespace Vesk::Mechanism
