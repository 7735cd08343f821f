#pragma once

#include "engine/serialize/SerializeContext.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class PrefabAsset;

// Scenes whose objects come from a prefab document: the scene's builder instantiates the
// document, keeping its root's name (a list of documents gives a scene with several roots).
// Registered with the scene manager like any scene.
class PrefabScene {
public:
    // The file is read and parsed at each load, so an edited file shows at the next load; a
    // missing or malformed file is logged and the scene loads empty.
    static void Register(std::string name, std::filesystem::path file, AssetResolver assets = {});
    static void Register(std::string name, std::shared_ptr<const PrefabAsset> prefab, AssetResolver assets = {});
    static void Register(std::string name, const Json& document, AssetResolver assets = {});
};

}  // namespace Engine
