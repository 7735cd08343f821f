/*
 * Creates a profile's bloom settings on demand and lists the fields through which bloom, profile
 * and volume are serialized.
 */
#include "engine/render/PostProcessVolume.h"

namespace Engine {

Bloom& PostProcessProfile::AddBloom() {
    // A second call returns the element already there, so its values survive and this method never
    // makes two.
    if (bloom_.empty()) bloom_.emplace_back();
    return bloom_[0];
}

}  // namespace Engine

VESK_TYPE(Engine::Bloom, "Engine.Bloom", void) {
    f.Field("active", &Engine::Bloom::active);
    f.Field("intensity", &Engine::Bloom::intensity);
    f.Field("threshold", &Engine::Bloom::threshold);
}
VESK_TYPE_FIELDS(Engine::PostProcessProfile, "Engine.PostProcessProfile", void) {
    f.Field("bloom", &Engine::PostProcessProfile::bloom_);
}
VESK_COMPONENT(Engine::PostProcessVolume, "Engine.PostProcessVolume", Engine::Behaviour) {
    f.Field("profile", &Engine::PostProcessVolume::profile);
    f.Field("hasProfile", &Engine::PostProcessVolume::hasProfile);
}
