#pragma once

#include "engine/math/Color32.h"
#include "match/presentation/environment/EnvKey.h"

namespace Engine {
class GameObject;
class Light;
}  // namespace Engine

namespace Vesk::Models::Graphics {

// A light's intensity, shadow strength and colour, per key.
class LightData : public EnvKey {
public:
    void CopyBy(const LightData& other);
    void LerpBy(const LightData& a, const LightData& b, float t);

    static bool Get(const Engine::Light* light, LightData& record);
    static bool Set(Engine::Light* light, const LightData& record);
    // The light on the object.
    static bool Get(Engine::GameObject* object, LightData& record);
    static bool Set(Engine::GameObject* object, const LightData& record);

    float intensity = 0.0f;
    float strength = 0.0f;
    Engine::Color32 color{};
};

}  // namespace Vesk::Models::Graphics
