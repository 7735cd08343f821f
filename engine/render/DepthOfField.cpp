#include "engine/render/DepthOfField.h"

#include "engine/object/GameObject.h"
#include "engine/render/PostProcessVolume.h"

namespace Engine {

DepthOfField* GetDepthOfField(PostProcessVolume& volume) {
    if (!volume.GetProfile() || !volume.gameObject()) return nullptr;
    auto* holder = volume.gameObject()->GetComponent<PostProcessDepthOfField>();
    return holder ? &holder->settings : nullptr;
}

DepthOfField& AddDepthOfField(PostProcessVolume& volume) {
    volume.hasProfile = true;
    auto* holder = volume.gameObject()->GetComponent<PostProcessDepthOfField>();
    if (!holder) holder = volume.gameObject()->AddComponent<PostProcessDepthOfField>();
    return holder->settings;
}

}  // namespace Engine

VESK_TYPE(Engine::DepthOfField, "Engine.DepthOfField", void) {
    f.Field("active", &Engine::DepthOfField::active);
    f.Field("focusDistance", &Engine::DepthOfField::focusDistance);
    f.Field("aperture", &Engine::DepthOfField::aperture);
    f.Field("focalLength", &Engine::DepthOfField::focalLength);
}
VESK_COMPONENT(Engine::PostProcessDepthOfField, "Engine.PostProcessDepthOfField", Engine::Behaviour) {
    f.Field("settings", &Engine::PostProcessDepthOfField::settings);
}
