/*
 * Plugs a game object's own active flag into the switching that SwitchLerp does.
 */
#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "match/presentation/environment/SwitchLerp.h"

namespace Vesk::Models::Graphics {

// Switches an object's own on flag.
class ObjectActive : public SwitchLerp {
public:
    explicit ObjectActive(Engine::GameObject* object) : go(object) {}

    Engine::Ref<Engine::GameObject> go;

protected:
    // The base has to ask this first, since State and SetState use go without a check.
    bool HasTarget() const override { return static_cast<bool>(go); }
    bool State() const override { return go->activeSelf(); }
    void SetState(bool value) override { go->SetActive(value); }
};

}  // namespace Vesk::Models::Graphics
