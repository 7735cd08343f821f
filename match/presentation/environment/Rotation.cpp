/*
 * Carries a rotation between a record and an object's transform, and blends two rotations. Both
 * transfers return false for a null object.
 */
#include "match/presentation/environment/Rotation.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"

#include <algorithm>

namespace Vesk::Models::Graphics {

void Rotation::LerpBy(const Rotation& a, const Rotation& b, float t) {
    // The weight is held to 0..1, so t = 1.2 gives the same rotation as t = 1 instead of
    // overshooting b.
    value = Engine::Quaternion::Lerp(a.value, b.value, std::clamp(t, 0.0f, 1.0f));
}

bool Rotation::Get(Engine::GameObject* object, Rotation& record) {
    if (!object) return false;
    record.value = object->transform()->rotation();
    return true;
}

bool Rotation::Set(Engine::GameObject* object, const Rotation& record) {
    if (!object) return false;
    object->transform()->SetRotation(record.value);
    return true;
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::Rotation, "Vesk.Models.Graphics.Rotation", GR::EnvKey) { f.Field("value", &GR::Rotation::value); }
