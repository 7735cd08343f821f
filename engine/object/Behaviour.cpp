/*
 * Takes a component through its life-cycle calls and keeps its place in the player loop in step
 * with them. Activation and SetEnabled both lead to GoLive, and LeaveLive undoes it. Hooks may
 * destroy or disable the object, so flags change before a hook runs.
 */
#include "engine/object/Behaviour.h"

#include "engine/loop/GuardedCall.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"

#include <memory>

namespace Engine {

// A copy made as a base of the original's class calls a few empty hooks more, never fewer.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), enabled_(other.enabled_), replacedHooks_(other.replacedHooks_) {
    // awoken_, live_ and loopIndex_ keep their defaults, so the copy starts outside the loop.
    isBehaviour_ = true;
}

Behaviour& Behaviour::operator=(const Behaviour& other) {
    Component::operator=(other);
    // enabled_ and the loop bookkeeping stay this object's own.
    return *this;
}

Behaviour::~Behaviour() {
    if (loopIndex_ >= 0) PlayerLoop::Remove(this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy() || !IsAlive() || !awoken_) return;
    if (value) {
        GoLive();
    } else {
        LeaveLive();
    }
}

void Behaviour::RetakeHooks() {
    if (loopIndex_ >= 0) PlayerLoop::Retake(this);
}

void Behaviour::Activate() {
    // Holding the control block lets the code see after a hook whether the object still exists.
    std::shared_ptr<ObjectControl> alive = control();
    if (!awoken_) {
        awoken_ = true;
        GuardedCall(*this, "Awake", [this] { Awake(); });
        if (!alive->object || !gameObject()->activeInHierarchy()) return;
    }
    if (enabled_) GoLive();
}

void Behaviour::Deactivate(bool hostDeactivated) {
    std::shared_ptr<ObjectControl> alive = control();
    LeaveLive();
    if (hostDeactivated && alive->object) OnHostDeactivated();
}

void Behaviour::GoLive() {
    if (live_) return;
    std::shared_ptr<ObjectControl> alive = control();
    live_ = true;
    GuardedCall(*this, "OnEnable", [this] { OnEnable(); });
    // OnEnable may have destroyed or disabled this, and then it must not join the loop.
    if (alive->object && live_) PlayerLoop::Add(this);
}

void Behaviour::LeaveLive() {
    if (!live_) return;
    live_ = false;
    PlayerLoop::Remove(this);
    GuardedCall(*this, "OnDisable", [this] { OnDisable(); });
}

void Behaviour::OnComponentDestroy() {
    if (loopIndex_ >= 0) PlayerLoop::Remove(this);
    live_ = false;
    // A behaviour that never woke gets no OnDestroy.
    if (awoken_) GuardedCall(*this, "OnDestroy", [this] { OnDestroy(); });
}

}  // namespace Engine
