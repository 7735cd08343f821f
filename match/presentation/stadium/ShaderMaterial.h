#pragma once

#include "engine/math/Color32.h"
#include "match/presentation/stadium/ShaderConvert.h"

#include <array>
#include <string>

namespace Vesk::Models::Graphics {

// A material described by slot in the current layout: texture names, colours and floats.
struct ShaderMaterial {
    std::array<std::string, TextureCount> textures{};
    std::array<Engine::Color32, ColorCount> colors{};
    std::array<float, ValueCount> values{};
};

}  // namespace Vesk::Models::Graphics
