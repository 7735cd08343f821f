#pragma once

#include "match/presentation/environment/EnvColor.h"
#include "match/presentation/environment/EnvKey.h"

namespace Engine {
class GameObject;
struct Bloom;
}  // namespace Engine

namespace Vesk::Models::Graphics {

// The bloom intensity of a post-processing profile, per key.
class BloomData : public EnvKey {
public:
    void CopyBy(const BloomData& other) { intensity = other.intensity; }
    void LerpBy(const BloomData& a, const BloomData& b, float t);

    static bool Get(const Engine::Bloom* bloom, BloomData& record);
    static bool Set(Engine::Bloom* bloom, const BloomData& record);
    // The bloom settings of the volume on the object; false without volume, profile or bloom.
    static bool GetBloom(Engine::GameObject* object, Engine::Bloom*& bloom);

    float intensity = 0.0f;
};

}  // namespace Vesk::Models::Graphics
