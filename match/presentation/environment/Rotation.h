#pragma once

#include "engine/math/Quaternion.h"
#include "match/presentation/environment/EnvKey.h"

namespace Engine {
class GameObject;
}

namespace Vesk::Models::Graphics {

// An object's world rotation, per key.
class Rotation : public EnvKey {
public:
    void CopyBy(const Rotation& other) { value = other.value; }
    // The normalized linear interpolation.
    void LerpBy(const Rotation& a, const Rotation& b, float t);

    static bool Get(Engine::GameObject* object, Rotation& record);
    static bool Set(Engine::GameObject* object, const Rotation& record);

    Engine::Quaternion value = Engine::Quaternion::identity;
};

}  // namespace Vesk::Models::Graphics
