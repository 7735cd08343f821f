#pragma once

#include "engine/asset/Shader.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// Every shader the engine has loaded, and each shader's maximum level of detail. A shader is
// loaded once it was registered or found here, while a loaded bundle holds it, or when it is
// one of the built-in resources under "Shaders". Level -1 means no limit.
class ShaderRegistry {
public:
    // Registers with the shader library too.
    static void Register(std::shared_ptr<Shader> shader);
    // Through the shader library (null, warned, when unknown); what is found counts as loaded.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Each live shader once: registered ones first, then the loaded bundles', then the built-ins.
    static std::vector<std::shared_ptr<Shader>> GetAllLoaded();

    static int GetMaximumLOD(const std::shared_ptr<Shader>& shader);
    static void SetMaximumLOD(const std::shared_ptr<Shader>& shader, int lod);

    // Forgets the registered shaders (the shader library too), between runs.
    static void Clear();
};

}  // namespace Engine
