/*
 * Reads and writes one float, the light-map blend, on a single material, a material list or the
 * materials of an object's renderer. The wider overloads narrow down to the single-material ones.
 * Reading takes one material as the sample for all, while writing reaches each one present.
 */
#include "match/presentation/environment/LightMap.h"

#include "engine/asset/Material.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "match/presentation/environment/EnvColor.h"
#include "match/presentation/stadium/RendererMaterials.h"

namespace Vesk::Models::Graphics {

namespace {
constexpr const char* BlendProperty = "_LTBlend";
}

void LightMap::LerpBy(const LightMap& a, const LightMap& b, float t) { blend = LerpValue(a.blend, b.blend, t); }

bool LightMap::Get(const Engine::Material* material, LightMap& record) {
    if (!material) return false;
    record.blend = material->GetFloat(BlendProperty);
    return true;
}

bool LightMap::Set(Engine::Material* material, const LightMap& record) {
    if (!material) return false;
    material->SetFloat(BlendProperty, record.blend);
    return true;
}

bool LightMap::Get(const MaterialList& materials, LightMap& record) {
    for (const auto& m : materials) {
        // Returns at the first non-null entry, so differing blends further down the list go
        // unnoticed.
        if (m) return Get(m.get(), record);
    }
    return false;
}

bool LightMap::Set(const MaterialList& materials, const LightMap& record) {
    // Null entries need no test here, since the single-material Set turns them down and its result
    // is dropped.
    for (const auto& m : materials) Set(m.get(), record);
    return true;
}

bool LightMap::GetMtrls(Engine::GameObject* object, MaterialList& materials) {
    auto* renderer = object ? object->GetComponent<Engine::Renderer>() : nullptr;
    if (!renderer) return false;
    // Replaces whatever the caller's list held; without a renderer that list is left as it was.
    materials = RendererMaterials(*renderer);
    return true;
}

bool LightMap::Get(Engine::GameObject* object, LightMap& record) {
    MaterialList materials;
    return GetMtrls(object, materials) && Get(materials, record);
}

bool LightMap::Set(Engine::GameObject* object, const LightMap& record) {
    MaterialList materials;
    // True here means that a renderer was found, not that a material was written.
    return GetMtrls(object, materials) && Set(materials, record);
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::LightMap, "Vesk.Models.Graphics.LightMap", GR::EnvKey) { f.Field("blend", &GR::LightMap::blend); }
