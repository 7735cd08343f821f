/*
 * Registers scenes whose objects are built from a JSON document, which may come from a file, a
 * prefab asset or memory. Each overload wraps its source in a builder lambda that ends in Build,
 * and Build instantiates every root without a parent. The lambda owns its captures, so the
 * caller's arguments need not outlive the call.
 */
#include "engine/serialize/PrefabScene.h"

#include "engine/asset/PrefabAsset.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/Prefab.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <utility>

namespace Engine {

namespace {

// A scene document is one object tree, or a list of them for a scene with several roots.
void Build(const Json& document, const std::string& source, const AssetResolver& assets) {
    Prefab::Options options;
    options.assets = assets;
    options.cloneName = false;
    options.source = source;
    if (!document.is_array()) {
        Prefab::Instantiate(document, nullptr, options);
        return;
    }
    // An empty list makes no objects and logs nothing here.
    for (const Json& root : document) Prefab::Instantiate(root, nullptr, options);
}

}  // namespace

void PrefabScene::Register(std::string name, std::filesystem::path file, AssetResolver assets) {
    SceneManager::RegisterScene(std::move(name), [file = std::move(file), assets = std::move(assets)](Scene) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            Debug::LogError("[Scene] cannot read the scene file " + file.string());
            return;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // With exceptions turned off, bad text gives a discarded value, so the check below can log
        // it instead of catching a throw.
        Json document = Json::parse(text, nullptr, false);
        if (document.is_discarded()) {
            Debug::LogError("[Scene] the scene file " + file.string() + " is not valid JSON");
            return;
        }
        // The stem names the source in messages: "levels/Intro.json" gives "Intro".
        Build(document, file.stem().string(), assets);
    });
}

void PrefabScene::Register(std::string name, std::shared_ptr<const PrefabAsset> prefab, AssetResolver assets) {
    if (!prefab) {
        Debug::LogError("[Scene] the scene '" + name + "' was registered without a prefab");
        return;
    }
    // The captured pointer shares ownership, which keeps the prefab alive as long as this builder
    // exists.
    SceneManager::RegisterScene(std::move(name), [prefab = std::move(prefab), assets = std::move(assets)](Scene) {
        Build(prefab->document(), prefab->name, assets);
    });
}

void PrefabScene::Register(std::string name, const Json& document, AssetResolver assets) {
    // Copied before `name` is moved from, because the builder needs the text too.
    std::string source = name;
    SceneManager::RegisterScene(std::move(name), [document, source, assets = std::move(assets)](Scene) {
        Build(document, source, assets);
    });
}

}  // namespace Engine
