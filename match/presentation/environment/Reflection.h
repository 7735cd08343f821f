/*
 * Declares a keyed record of one float, with copying and blending between records and static
 * transfers to and from an engine probe. The transfers return false when there is no probe, and
 * then leave their destination unchanged.
 */
#pragma once

#include "match/presentation/environment/EnvKey.h"

namespace Engine {
class GameObject;
class ReflectionProbe;
}  // namespace Engine

namespace Vesk::Models::Graphics {

// A reflection probe's intensity, per key.
class Reflection : public EnvKey {
public:
    void CopyBy(const Reflection& other) { intensity = other.intensity; }
    void LerpBy(const Reflection& a, const Reflection& b, float t);

    static bool Get(const Engine::ReflectionProbe* probe, Reflection& record);
    static bool Set(Engine::ReflectionProbe* probe, const Reflection& record);
    static bool Get(Engine::GameObject* object, Reflection& record);
    static bool Set(Engine::GameObject* object, const Reflection& record);

    float intensity = 0.0f;
};

}  // namespace Vesk::Models::Graphics
