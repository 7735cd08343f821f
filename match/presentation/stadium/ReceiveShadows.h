/*
 * Plugs a renderer's receiveShadows flag into the switching that SwitchLerp does.
 */
#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "match/presentation/environment/SwitchLerp.h"

namespace Vesk::Models::Graphics {

// Switches whether an object's renderer receives shadows.
class ReceiveShadows : public SwitchLerp {
public:
    // The renderer is looked up just once, here; a null object leaves rd empty, and HasTarget then
    // answers false.
    explicit ReceiveShadows(Engine::GameObject* object)
        : rd(object ? object->GetComponent<Engine::Renderer>() : nullptr) {}

    Engine::Ref<Engine::Renderer> rd;

protected:
    bool HasTarget() const override { return static_cast<bool>(rd); }
    bool State() const override { return rd->receiveShadows; }
    void SetState(bool value) override { rd->receiveShadows = value; }
};

}  // namespace Vesk::Models::Graphics
