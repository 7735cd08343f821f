#pragma once

#include "engine/math/Color32.h"
#include "match/presentation/environment/EnvKey.h"

#include <memory>
#include <string_view>

namespace Engine {
class GameObject;
class Material;
}  // namespace Engine

namespace Vesk::Models::Graphics {

// Material emission per key: floats "_VarCont2" (intensity) and "_SubCont1" (useColor),
// colours "_VarCol2" (color1) and "_VarCol1" (color2).
class Emission : public EnvKey {
public:
    void CopyBy(const Emission& other);
    void LerpBy(const Emission& a, const Emission& b, float t);

    static bool Get(const Engine::Material* material, Emission& record);
    static bool Set(Engine::Material* material, const Emission& record);
    static bool Get(Engine::GameObject* object, std::string_view namePart, Emission& record);
    static bool Set(Engine::GameObject* object, std::string_view namePart, const Emission& record);
    // The first material of the object's renderer whose name contains namePart.
    static bool GetMtrl(Engine::GameObject* object, std::string_view namePart, std::shared_ptr<Engine::Material>& material);

    float intensity = 0.0f;
    float useColor = 0.0f;
    Engine::Color32 color1{};
    Engine::Color32 color2{};
};

}  // namespace Vesk::Models::Graphics
