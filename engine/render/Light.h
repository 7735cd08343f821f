#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/serialize/ComponentRegistry.h"

namespace Engine {

// A light's recorded state; nothing is lit headless.
class Light : public Behaviour {
public:
    float intensity = 1.0f;
    float shadowStrength = 1.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// A reflection probe's recorded state.
class ReflectionProbe : public Behaviour {
public:
    float intensity = 1.0f;
};

}  // namespace Engine
