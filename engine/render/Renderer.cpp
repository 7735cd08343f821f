/*
 * Keeps one material list that starts out as shared assets and turns into this renderer's own
 * copies at the first call of materials(). Setting shared materials clears the flag, so the next
 * such call copies again.
 */
#include "engine/render/Renderer.h"

namespace Engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    shared_ = std::move(materials);
    instanced_ = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (shared_.empty()) {
        shared_.push_back(std::move(material));
    } else {
        shared_[0] = std::move(material);
    }
    instanced_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (!instanced_) {
        // The slot is a reference, so each copy replaces the shared material in the list and
        // sharedMaterials() returns the copies from then on.
        for (auto& slot : shared_) {
            if (!slot) continue;
            auto copy = Engine::Instantiate(slot);
            copy->name = slot->name + " (Instance)";
            slot = std::move(copy);
        }
        instanced_ = true;
    }
    return shared_;
}

std::shared_ptr<Material> Renderer::material() {
    const auto& list = materials();
    return list.empty() ? nullptr : list[0];
}

}  // namespace Engine

VESK_COMPONENT_FIELDS(Engine::Renderer, "Engine.Renderer", Engine::Component) {
    f.Field("sharedMaterials", &Engine::Renderer::shared_);
    f.Field("receiveShadows", &Engine::Renderer::receiveShadows);
    f.Field("castShadows", &Engine::Renderer::castShadows);
}
VESK_COMPONENT(Engine::MeshRenderer, "Engine.MeshRenderer", Engine::Renderer) {}
