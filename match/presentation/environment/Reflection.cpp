/*
 * Moves a probe intensity between a record and an engine reflection probe, and registers the
 * record's field under its serialized name. The GameObject overloads look the probe up with
 * ProbeOn and hand it to the probe overloads, so the null check there also covers a null object.
 */
#include "match/presentation/environment/Reflection.h"

#include "engine/object/GameObject.h"
#include "engine/render/Light.h"
#include "engine/serialize/ComponentRegistry.h"
#include "match/presentation/environment/EnvColor.h"

namespace Vesk::Models::Graphics {

namespace {

Engine::ReflectionProbe* ProbeOn(Engine::GameObject* object) {
    return object ? object->GetComponent<Engine::ReflectionProbe>() : nullptr;
}

}  // namespace

void Reflection::LerpBy(const Reflection& a, const Reflection& b, float t) {
    intensity = LerpValue(a.intensity, b.intensity, t);
}

bool Reflection::Get(const Engine::ReflectionProbe* probe, Reflection& record) {
    // A failed read returns before touching the record, so the caller's earlier intensity stays in
    // place.
    if (!probe) return false;
    record.intensity = probe->intensity;
    return true;
}

bool Reflection::Set(Engine::ReflectionProbe* probe, const Reflection& record) {
    if (!probe) return false;
    probe->intensity = record.intensity;
    return true;
}

bool Reflection::Get(Engine::GameObject* object, Reflection& record) { return Get(ProbeOn(object), record); }
bool Reflection::Set(Engine::GameObject* object, const Reflection& record) { return Set(ProbeOn(object), record); }

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::Reflection, "Vesk.Models.Graphics.Reflection", GR::EnvKey) {
    f.Field("intensity", &GR::Reflection::intensity);
}
