#include "engine/render/ColorGrading.h"

#include "engine/object/GameObject.h"
#include "engine/render/PostProcessVolume.h"

namespace Engine {

ColorGrading* GetColorGrading(PostProcessVolume& volume) {
    if (!volume.GetProfile() || !volume.gameObject()) return nullptr;
    auto* holder = volume.gameObject()->GetComponent<PostProcessColorGrading>();
    return holder ? &holder->settings : nullptr;
}

ColorGrading& AddColorGrading(PostProcessVolume& volume) {
    volume.hasProfile = true;
    auto* holder = volume.gameObject()->GetComponent<PostProcessColorGrading>();
    if (!holder) holder = volume.gameObject()->AddComponent<PostProcessColorGrading>();
    return holder->settings;
}

}  // namespace Engine

VESK_TYPE(Engine::ColorGrading, "Engine.ColorGrading", void) {
    f.Field("active", &Engine::ColorGrading::active);
    f.Field("lookupTexture", &Engine::ColorGrading::lookupTexture);
}
VESK_COMPONENT(Engine::PostProcessColorGrading, "Engine.PostProcessColorGrading", Engine::Behaviour) {
    f.Field("settings", &Engine::PostProcessColorGrading::settings);
}
