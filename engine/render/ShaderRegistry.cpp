/*
 * Answers which shaders count as loaded by joining the references noted here with the loaded
 * bundles and the built-in resources. Register and Find go through ShaderLibrary and note the
 * shader in one shared State, which GetAllLoaded reads first.
 */
#include "engine/render/ShaderRegistry.h"

#include "engine/asset/AssetBundle.h"
#include "engine/asset/Resources.h"
#include "engine/asset/ShaderLibrary.h"

#include <algorithm>

namespace Engine {

namespace {

// The references are weak, so noting a shader does not keep it alive.
struct State {
    std::vector<std::weak_ptr<Shader>> loaded;
};

State& state() {
    static State s;
    return s;
}

void Remember(const std::shared_ptr<Shader>& shader) {
    auto& loaded = state().loaded;
    // Dropping dead entries on each call keeps the list from growing with shaders that are gone.
    std::erase_if(loaded, [](const std::weak_ptr<Shader>& w) { return w.expired(); });
    const bool known = std::any_of(loaded.begin(), loaded.end(),
                                   [&](const std::weak_ptr<Shader>& w) { return w.lock() == shader; });
    if (!known) loaded.push_back(shader);
}

// Skips null, which is what locking an expired reference gives, and keeps the position of the
// first occurrence.
void AddOnce(std::vector<std::shared_ptr<Shader>>& out, std::shared_ptr<Shader> shader) {
    if (shader && std::find(out.begin(), out.end(), shader) == out.end()) out.push_back(std::move(shader));
}

}  // namespace

void ShaderRegistry::Register(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    // Must come before the move below, which empties `shader`.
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
    return shader ? shader->maximumLOD() : -1;
}

void ShaderRegistry::SetMaximumLOD(const std::shared_ptr<Shader>& shader, int lod) {
    if (shader) shader->SetMaximumLOD(lod);
}

void ShaderRegistry::Clear() {
    // Limits are lifted first, while the noted shaders can still be listed; after the clearing
    // below they might no longer be reachable from here.
    for (const auto& shader : GetAllLoaded()) shader->SetMaximumLOD(-1);
    ShaderLibrary::Clear();
    state().loaded.clear();
}

}  // namespace Engine
