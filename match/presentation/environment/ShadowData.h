#pragma once

#include "engine/math/Color32.h"
#include "match/presentation/environment/EnvKey.h"

namespace Engine {
class Material;
}

namespace Vesk::Models::Graphics {

// The shadow colour ("_MainCol" of a shadow material), per key.
class ShadowData : public EnvKey {
public:
    void CopyBy(const ShadowData& other) { color = other.color; }
    void LerpBy(const ShadowData& a, const ShadowData& b, float t);

    static bool Get(const Engine::Material* material, ShadowData& record);
    static bool Set(Engine::Material* material, const ShadowData& record);

    Engine::Color32 color{};
};

}  // namespace Vesk::Models::Graphics
