/*
 * Moves the parsed JSON tree into a shared read-only document for the asset to hold.
 */
#include "engine/asset/PrefabAsset.h"

#include <nlohmann/json.hpp>

namespace Engine {

PrefabAsset::PrefabAsset(std::string assetName, nlohmann::json document)
    : Asset(Kind, std::move(assetName)), document_(std::make_shared<const nlohmann::json>(std::move(document))) {}

}  // namespace Engine
