/*
 * Passes animator parameter calls on to the animator behind an actor's driver. Each call picks its
 * animator through Readable or Writable, so the null and enabled checks live in those two places.
 * A write that finds no usable animator is dropped, not queued, so a trigger set while the
 * animator is disabled does not fire later.
 */
#include "mechanism/actors/AniParamFunc.h"

#include "engine/animation/Animator.h"
#include "mechanism/actors/Actor.h"

namespace Vesk::Mechanism {

// Covers a null actor, a missing driver and a driver without an animator; a disabled animator is
// still returned, so its parameters can be read.
Engine::Animator* AniParamFunc::Readable(Actor* actor) {
    return actor && actor->actorAnim ? actor->actorAnim->animator() : nullptr;
}

Engine::Animator* AniParamFunc::Writable(Actor* actor) {
    Engine::Animator* a = Readable(actor);
    return a && a->isActiveAndEnabled() ? a : nullptr;
}

void AniParamFunc::SetBool(Actor* actor, std::string_view name, bool value) {
    if (auto* a = Writable(actor)) a->SetBool(name, value);
}

void AniParamFunc::SetInt(Actor* actor, std::string_view name, int value) {
    if (auto* a = Writable(actor)) a->SetInteger(name, value);
}

void AniParamFunc::SetFloat(Actor* actor, std::string_view name, float value) {
    if (auto* a = Writable(actor)) a->SetFloat(name, value);
}

void AniParamFunc::SetTrigger(Actor* actor, std::string_view name) {
    if (auto* a = Writable(actor)) a->SetTrigger(name);
}

// The ById setters serve the enum templates in the header, where ParamId supplies the hash, and
// follow the same Writable rule as the setters by name.
void AniParamFunc::SetBoolById(Actor* actor, int id, bool value) {
    if (auto* a = Writable(actor)) a->SetBool(id, value);
}

void AniParamFunc::SetIntById(Actor* actor, int id, int value) {
    if (auto* a = Writable(actor)) a->SetInteger(id, value);
}

void AniParamFunc::SetFloatById(Actor* actor, int id, float value) {
    if (auto* a = Writable(actor)) a->SetFloat(id, value);
}

void AniParamFunc::SetTriggerById(Actor* actor, int id) {
    if (auto* a = Writable(actor)) a->SetTrigger(id);
}

void AniParamFunc::ResetTrigger(Actor* actor, std::string_view szParameter) {
    if (auto* a = Writable(actor)) a->ResetTrigger(szParameter);
}

void AniParamFunc::ClearTriggers(Actor* actor) {
    if (Engine::Animator* a = Writable(actor)) a->ResetTriggers();
}

void AniParamFunc::CrossFadeInFixedTime(Actor* actor, std::string_view stateName, float fixedTransitionDuration,
                                        int layer, float fixedTimeOffset) {
    if (auto* a = Writable(actor)) a->CrossFadeInFixedTime(stateName, fixedTransitionDuration, layer, fixedTimeOffset);
}

int AniParamFunc::GetInt(Actor* actor, std::string_view szParameter) {
    auto* a = Readable(actor);
    // A parameter that really holds -1 looks the same to the caller as a missing animator.
    return a ? a->GetInteger(szParameter) : -1;
}

float AniParamFunc::GetFloat(Actor* actor, std::string_view szParameter) {
    auto* a = Readable(actor);
    return a ? a->GetFloat(szParameter) : -1.0f;
}

bool AniParamFunc::GetBool(Actor* actor, std::string_view szParameter) {
    auto* a = Readable(actor);
    return a ? a->GetBool(szParameter) : false;
}

}  // namespace Vesk::Mechanism
