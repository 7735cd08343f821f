#pragma once

#include "engine/asset/Asset.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace Engine {

// An object template: the JSON tree of objects, components and field values that the
// prefab code instantiates. The document is kept as parsed.
class PrefabAsset : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Prefab;

    PrefabAsset(std::string assetName, nlohmann::json document);

    const nlohmann::json& document() const { return *document_; }
    // Shared by the copies of this asset, so what is derived from the document can be kept
    // once for all of them.
    const std::shared_ptr<const nlohmann::json>& sharedDocument() const { return document_; }

    std::shared_ptr<Asset> Clone() const override { return CloneAs<PrefabAsset>(); }

private:
    // Never changed once parsed, so copies share it.
    std::shared_ptr<const nlohmann::json> document_;
};

}  // namespace Engine
