// An animator controller document imported as "*.controller.json", compiled, played by an
// animator and by the legacy animation component for a few frames, then the engine emptied.
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "fuzz/FuzzSupport.h"

#include <memory>

namespace {

int TestOneInput(const uint8_t* data, size_t size) {
    for (const auto& asset : Fuzz::ImportAll({{"fuzz.controller.json", Fuzz::Bytes({data, size})}})) {
        auto controller = std::dynamic_pointer_cast<Engine::ControllerAsset>(asset);
        if (!controller) continue;
        Engine::GameObject* actor = Engine::GameObject::Create("Actor");
        actor->AddComponent<Engine::Animator>()->SetController(controller);
        actor->AddComponent<Engine::Animation>()->SetClips(controller);
        Engine::Application::RunFrames(3);
    }
    Engine::Application::Reset();
    return 0;
}

const Fuzz::Registration registration{"controller", nullptr, TestOneInput};

}  // namespace
