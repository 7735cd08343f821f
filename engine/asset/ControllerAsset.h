#pragma once

#include "engine/asset/Asset.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace Engine {

// An animator controller authored as JSON (layers, parameters, states, clips); the
// animation code builds its runtime controller from the document.
class ControllerAsset : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Controller;

    ControllerAsset(std::string assetName, nlohmann::json document);

    const nlohmann::json& document() const { return *document_; }

    std::shared_ptr<Asset> Clone() const override { return CloneAs<ControllerAsset>(); }

private:
    // Never changed once parsed, so copies share it.
    std::shared_ptr<const nlohmann::json> document_;
};

}  // namespace Engine
