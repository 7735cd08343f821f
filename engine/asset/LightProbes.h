#pragma once

#include "engine/asset/Asset.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A baked set of light probes. Nothing lights here, so the set is known by its name and probe
// count; a "*.lightprobes.json" file { "count": n } describes one.
class LightProbes : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Other;

    explicit LightProbes(std::string assetName = "", int probeCount = 0)
        : Asset(Kind, std::move(assetName)), count(probeCount) {}

    // Null and an error naming `where` unless the document holds a count of zero or more.
    static std::shared_ptr<LightProbes> FromDescriptor(std::string assetName, const nlohmann::json& doc,
                                                       std::string_view where);

    std::shared_ptr<Asset> Clone() const override { return CloneAs<LightProbes>(); }

    int count = 0;
};

}  // namespace Engine
