#pragma once

#include "engine/asset/Asset.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// A shader stand-in: its declared name (what materials and shader look-ups use), render
// queue and property list. Nothing is compiled.
class Shader : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Shader;

    struct Property {
        std::string name;
        std::string type;  // "Float", "Range", "Color", "Vector", "Texture" or "Int"
    };

    explicit Shader(std::string shaderName, int renderQueue = 2000, std::vector<Property> properties = {});

    // From { "name": "Group/Name", "renderQueue": n, "properties": [ { "name", "type" } ] };
    // without "name" the shader takes the asset's name.
    static std::shared_ptr<Shader> FromDescriptor(std::string assetName, const nlohmann::json& doc,
                                                  std::string_view where);

    int renderQueue() const { return renderQueue_; }
    const std::vector<Property>& properties() const { return properties_; }
    int FindPropertyIndex(std::string_view propertyName) const;

    // The most detailed sub-shader level this shader may use; -1 for no limit.
    int maximumLOD() const { return maximumLOD_; }
    void SetMaximumLOD(int lod) { maximumLOD_ = lod; }

    std::shared_ptr<Asset> Clone() const override { return CloneAs<Shader>(); }

private:
    int renderQueue_ = 2000;
    std::vector<Property> properties_;
    int maximumLOD_ = -1;
};

}  // namespace Engine
