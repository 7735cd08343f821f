#include "engine/render/ShaderRegistry.h"

#include "engine/asset/AssetBundle.h"
#include "engine/asset/Resources.h"
#include "engine/asset/ShaderLibrary.h"

#include <algorithm>
#include <map>

namespace Engine {

namespace {

struct State {
    std::vector<std::weak_ptr<Shader>> loaded;
    // Keyed by the shader object itself, so a freed shader's level cannot pass to another.
    std::map<std::weak_ptr<Shader>, int, std::owner_less<std::weak_ptr<Shader>>> lods;
};

State& state() {
    static State s;
    return s;
}

void Remember(const std::shared_ptr<Shader>& shader) {
    auto& loaded = state().loaded;
    std::erase_if(loaded, [](const std::weak_ptr<Shader>& w) { return w.expired(); });
    const bool known = std::any_of(loaded.begin(), loaded.end(),
                                   [&](const std::weak_ptr<Shader>& w) { return w.lock() == shader; });
    if (!known) loaded.push_back(shader);
}

void AddOnce(std::vector<std::shared_ptr<Shader>>& out, std::shared_ptr<Shader> shader) {
    if (shader && std::find(out.begin(), out.end(), shader) == out.end()) out.push_back(std::move(shader));
}

}  // namespace

void ShaderRegistry::Register(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    Remember(shader);
    ShaderLibrary::Register(std::move(shader));
}

std::shared_ptr<Shader> ShaderRegistry::Find(std::string_view name) {
    auto shader = ShaderLibrary::Find(name);
    if (shader) Remember(shader);
    return shader;
}

std::vector<std::shared_ptr<Shader>> ShaderRegistry::GetAllLoaded() {
    std::vector<std::shared_ptr<Shader>> out;
    for (const auto& w : state().loaded) AddOnce(out, w.lock());
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
        if (!bundle) continue;
        for (auto& shader : bundle->LoadAllAssets<Shader>()) AddOnce(out, std::move(shader));
    }
    // The built-in shaders; the resource importer keeps them, so these are the ones in use.
    for (auto& shader : Resources::LoadAll<Shader>("Shaders")) AddOnce(out, std::move(shader));
    return out;
}

int ShaderRegistry::GetMaximumLOD(const std::shared_ptr<Shader>& shader) {
    auto it = state().lods.find(shader);
    return it == state().lods.end() ? -1 : it->second;
}

void ShaderRegistry::SetMaximumLOD(const std::shared_ptr<Shader>& shader, int lod) {
    if (!shader) return;
    std::erase_if(state().lods, [](const auto& entry) { return entry.first.expired(); });
    state().lods[shader] = lod;
}

void ShaderRegistry::Clear() {
    ShaderLibrary::Clear();
    state().loaded.clear();
    state().lods.clear();
}

}  // namespace Engine
