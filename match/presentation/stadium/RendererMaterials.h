#pragma once

#include "engine/loop/Application.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Vesk::Models::Graphics {

// A renderer's materials as the environment changes them: its own instances while the game
// runs, so only this object changes; the shared materials while a scene is edited.
inline std::vector<std::shared_ptr<Engine::Material>> RendererMaterials(Engine::Renderer& renderer) {
    return Engine::Application::isPlaying() ? renderer.materials() : renderer.sharedMaterials();
}

}  // namespace Vesk::Models::Graphics
