/*
 * Finds shaders by name through a process-wide map, filled by Register and by successful searches.
 * Find tries the map, then each loaded bundle, then the resources, and stops at the first match.
 */
#include "engine/asset/ShaderLibrary.h"

#include "engine/asset/AssetBundle.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"

#include <map>
#include <string>

namespace Engine {

namespace {

// std::less<> lets Find look up a string_view without building a string.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Known() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    return shaders;
}

std::shared_ptr<Shader> Named(const std::vector<std::shared_ptr<Shader>>& shaders, std::string_view name) {
    for (const auto& shader : shaders) {
        if (shader && shader->name == name) return shader;
    }
    return nullptr;
}

}  // namespace

void ShaderLibrary::Register(std::shared_ptr<Shader> shader) {
    if (!shader || shader->name.empty()) return;
    // std::move is only a cast here, so the name is still readable as the key before the
    // assignment empties the pointer.
    Known()[shader->name] = std::move(shader);
}

std::shared_ptr<Shader> ShaderLibrary::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto it = Known().find(name); it != Known().end()) return it->second;
    std::shared_ptr<Shader> found;
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
        if (bundle && (found = Named(bundle->LoadAllAssets<Shader>(), name))) break;
    }
    if (!found) found = Named(Resources::LoadAll<Shader>("Shaders"), name);
    if (!found) {
        // A miss is not remembered, so a shader loaded later can still be found.
        Debug::LogWarning("Shader not found: " + std::string(name));
        return nullptr;
    }
    Known()[found->name] = found;
    return found;
}

void ShaderLibrary::Clear() { Known().clear(); }

}  // namespace Engine
