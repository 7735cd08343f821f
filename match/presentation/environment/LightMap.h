#pragma once

#include "match/presentation/environment/EnvKey.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Material;
}  // namespace Engine

namespace Vesk::Models::Graphics {

using MaterialList = std::vector<std::shared_ptr<Engine::Material>>;

// The light-map blend ("_LTBlend") of materials, per key.
class LightMap : public EnvKey {
public:
    void CopyBy(const LightMap& other) { blend = other.blend; }
    void LerpBy(const LightMap& a, const LightMap& b, float t);

    static bool Get(const Engine::Material* material, LightMap& record);
    static bool Set(Engine::Material* material, const LightMap& record);
    // Reads the first material present; false when there is none.
    static bool Get(const MaterialList& materials, LightMap& record);
    // Writes every material present; true even when none is.
    static bool Set(const MaterialList& materials, const LightMap& record);
    static bool Get(Engine::GameObject* object, LightMap& record);
    static bool Set(Engine::GameObject* object, const LightMap& record);
    // The materials of the object's renderer; false without a renderer.
    static bool GetMtrls(Engine::GameObject* object, MaterialList& materials);

    float blend = 0.0f;
};

}  // namespace Vesk::Models::Graphics
