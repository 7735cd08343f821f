/*
 * Reads, writes and blends the bloom intensity of a post-processing profile. GetBloom finds the
 * settings on a scene object, and Get and Set then copy the intensity between them and a row. All
 * three return false and change nothing when a needed object is null.
 */
#include "match/presentation/environment/BloomData.h"

#include "engine/object/GameObject.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/serialize/ComponentRegistry.h"

#include <algorithm>

namespace Vesk::Models::Graphics {

void BloomData::LerpBy(const BloomData& a, const BloomData& b, float t) {
    intensity = LerpValue(a.intensity, b.intensity, t);
}

bool BloomData::Get(const Engine::Bloom* bloom, BloomData& record) {
    if (!bloom) return false;
    record.intensity = bloom->intensity;
    return true;
}

bool BloomData::Set(Engine::Bloom* bloom, const BloomData& record) {
    if (!bloom) return false;
    bloom->intensity = record.intensity;
    return true;
}

bool BloomData::GetBloom(Engine::GameObject* object, Engine::Bloom*& bloom) {
    // Each lookup gives null once the one before it did, so the single test of found covers them
    // all.
    auto* volume = object ? object->GetComponent<Engine::PostProcessVolume>() : nullptr;
    Engine::PostProcessProfile* profile = volume ? volume->GetProfile() : nullptr;
    Engine::Bloom* found = profile ? profile->GetBloom() : nullptr;
    if (!found) return false;
    // Written only on success; after a false result the caller's pointer still has its earlier
    // value.
    bloom = found;
    return true;
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::BloomData, "Vesk.Models.Graphics.BloomData", GR::EnvKey) {
    f.Field("intensity", &GR::BloomData::intensity);
}
