#pragma once

#include "engine/asset/Texture.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/serialize/ComponentRegistry.h"

#include <memory>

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
    // The baked cube map it reflects; null before baking.
    std::shared_ptr<Texture> bakedTexture;
};

}  // namespace Engine
