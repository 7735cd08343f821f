#pragma once

#include "engine/asset/Shader.h"

#include <memory>
#include <string_view>

namespace Engine {

// Shader look-up by declared name ("Group/Name"), as materials made in code need: shaders
// registered by code first, then those of the loaded bundles, then the built-in resources
// under "Shaders". What is found is kept for later look-ups.
class ShaderLibrary {
public:
    // A later shader of the same name replaces the earlier.
    static void Register(std::shared_ptr<Shader> shader);
    // None, with a warning, when no shader has the name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static void Clear();
};

}  // namespace Engine
