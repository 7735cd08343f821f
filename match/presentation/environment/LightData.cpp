/*
 * Carries intensity, shadow strength and colour between a light component and a LightData record,
 * and copies or blends records. The object overloads find the light through LightOn and pass it
 * on, null included, so the null tests in the light overloads cover a missing object and a missing
 * light alike.
 */
#include "match/presentation/environment/LightData.h"

#include "engine/object/GameObject.h"
#include "engine/render/Light.h"
#include "engine/serialize/ComponentRegistry.h"
#include "match/presentation/environment/EnvColor.h"

namespace Vesk::Models::Graphics {

namespace {

Engine::Light* LightOn(Engine::GameObject* object) {
    return object ? object->GetComponent<Engine::Light>() : nullptr;
}

}  // namespace

// Leaves key alone, so a row filled from another still answers to its own key.
void LightData::CopyBy(const LightData& other) {
    intensity = other.intensity;
    strength = other.strength;
    color = other.color;
}

void LightData::LerpBy(const LightData& a, const LightData& b, float t) {
    intensity = LerpValue(a.intensity, b.intensity, t);
    strength = LerpValue(a.strength, b.strength, t);
    // Each byte is truncated after the blend: 100 toward 201 at 0.5 gives 150.5, stored as 150.
    color = LerpBytes(a.color, b.color, t);
}

bool LightData::Get(const Engine::Light* light, LightData& record) {
    if (!light) return false;
    record.intensity = light->intensity;
    record.strength = light->shadowStrength;
    // Channels are clamped to 0..1 before they become bytes, so a brighter light colour is stored
    // as 255.
    record.color = ToColor32(light->color);
    return true;
}

bool LightData::Set(Engine::Light* light, const LightData& record) {
    if (!light) return false;
    light->intensity = record.intensity;
    light->shadowStrength = record.strength;
    light->color = ToColor(record.color);
    return true;
}

bool LightData::Get(Engine::GameObject* object, LightData& record) { return Get(LightOn(object), record); }
bool LightData::Set(Engine::GameObject* object, const LightData& record) { return Set(LightOn(object), record); }

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::LightData, "Vesk.Models.Graphics.LightData", GR::EnvKey) {
    f.Field("intensity", &GR::LightData::intensity);
    f.Field("strength", &GR::LightData::strength);
    f.Field("color", &GR::LightData::color);
}
