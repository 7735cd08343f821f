#include "mechanism/actors/ActorAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"

namespace Vesk::Mechanism {

ActorAnimation::ActorAnimation(Actor& actor, Engine::GameObject* model) : actor_(&actor) {
    if (model) animator_ = model->GetComponentInChildren<Engine::Animator>(true);
}

Engine::Animator* ActorAnimation::Writable() const {
    Engine::Animator* a = animator_.get();
    return a && a->isActiveAndEnabled() ? a : nullptr;
}

void ActorAnimation::SetParameterInt(std::string_view param, int value) {
    if (auto* a = Writable()) a->SetInteger(param, value);
}

void ActorAnimation::SetParameterBool(std::string_view param, bool value) {
    if (auto* a = Writable()) a->SetBool(param, value);
}

void ActorAnimation::SetParameterTrigger(std::string_view param) {
    if (auto* a = Writable()) a->SetTrigger(param);
}

void ActorAnimation::ResetTrigger(std::string_view param) {
    if (auto* a = Writable()) a->ResetTrigger(param);
}

void ActorAnimation::ResetAllTriggers() {
    Engine::Animator* a = Writable();
    if (!a) return;
    for (const auto& p : a->parameters()) {
        if (p.type == Engine::AnimatorControllerParameterType::Trigger) a->ResetTrigger(p.name);
    }
}

void ActorAnimation::Pause() {
    if (auto* a = animator_.get()) a->SetSpeed(0.0f);
}

void ActorAnimation::UnPause() {
    if (auto* a = animator_.get()) a->SetSpeed(1.0f);
}

void ActorAnimation::Remove() {
    animator_.reset();
    setter_ = nullptr;
    actor_ = nullptr;
}

}  // namespace Vesk::Mechanism
