#include "appearance/PartTemplate.h"

#include "engine/asset/PrefabAsset.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/Prefab.h"

#include <nlohmann/json.hpp>

#include <unordered_map>
#include <utility>

namespace {

// Keyed by the template's document, which the copies of a cached asset share: the caches hand
// out a new copy of the asset at each match.
struct Cached {
    std::weak_ptr<const nlohmann::json> document;  // a freed document's address may be reused
    PartTemplate part;
};

std::unordered_map<const nlohmann::json*, Cached>& Cache() {
    static std::unordered_map<const nlohmann::json*, Cached> cache;
    return cache;
}

std::optional<PartTemplate> Read(const Engine::PrefabAsset& prefab) {
    Engine::GameObject* copy = Engine::Prefab::Instantiate(prefab);
    if (!copy) return std::nullopt;
    PartTemplate part;
    part.name = copy->name();
    auto* renderer = copy->GetComponentInChildren<Engine::Renderer>(true);
    auto* skin = copy->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
    if (renderer) {
        part.renderer = true;
        part.materials = renderer->sharedMaterials();
    }
    if (skin) part.skin = PartTemplate::SkinOf(*skin);
    part.skinIsRenderer = skin && static_cast<Engine::Renderer*>(skin) == renderer;
    Engine::Transform* root = copy->transform();
    part.children.reserve(static_cast<size_t>(root->childCount()));
    for (int i = 0, n = root->childCount(); i < n; ++i) {
        Engine::GameObject* child = root->GetChild(i)->gameObject();
        PartTemplate::Child& read = part.children.emplace_back();
        read.name = child->name();
        if (auto* mesh = child->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true)) {
            read.skin = PartTemplate::SkinOf(*mesh);
        }
    }
    Engine::Object::DestroyImmediate(copy);
    return part;
}

}  // namespace

const PartTemplate* PartTemplate::Of(const std::shared_ptr<Engine::PrefabAsset>& prefab) {
    if (!prefab) return nullptr;
    const std::shared_ptr<const nlohmann::json>& document = prefab->sharedDocument();
    auto& cache = Cache();
    if (auto it = cache.find(document.get()); it != cache.end() && it->second.document.lock() == document) {
        return &it->second.part;
    }
    // Misses are rare (a template's first build): a good time to let go of the materials and
    // meshes that templates no longer in use keep.
    std::erase_if(cache, [](const auto& entry) { return entry.second.document.expired(); });
    std::optional<PartTemplate> part = Read(*prefab);
    if (!part) return nullptr;
    return &cache.emplace(document.get(), Cached{document, std::move(*part)}).first->second.part;
}

PartTemplate::Skin PartTemplate::SkinOf(const Engine::SkinnedMeshRenderer& renderer) {
    Skin skin;
    skin.bones.reserve(renderer.bones().size());
    for (const auto& bone : renderer.bones()) {
        if (bone) {
            skin.bones.emplace_back(bone->gameObject()->name());
        } else {
            skin.bones.emplace_back(std::nullopt);
        }
    }
    skin.mesh = renderer.sharedMesh();
    skin.materials = renderer.sharedMaterials();
    skin.quality = renderer.quality;
    return skin;
}
