/*
 * Builds shader records from JSON descriptors and finds their properties by name. A malformed
 * descriptor is logged under the caller's label and yields null, not an exception.
 */
#include "engine/asset/Shader.h"

#include "engine/log/Debug.h"
#include "engine/serialize/JsonInt.h"

#include <nlohmann/json.hpp>

namespace Engine {

Shader::Shader(std::string shaderName, int renderQueue, std::vector<Property> properties)
    : Asset(Kind, std::move(shaderName)), renderQueue_(renderQueue), properties_(std::move(properties)) {}

// Gives the first exact match in declaration order, or -1.
int Shader::FindPropertyIndex(std::string_view propertyName) const {
    for (size_t i = 0; i < properties_.size(); ++i) {
        if (properties_[i].name == propertyName) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<Shader> Shader::FromDescriptor(std::string assetName, const nlohmann::json& doc,
                                               std::string_view where) {
    try {
        if (!doc.is_object()) {
            Debug::LogError(std::string(where) + ": a shader descriptor must be a JSON object");
            return nullptr;
        }
        std::vector<Property> properties;
        if (doc.contains("properties")) {
            for (const auto& p : doc.at("properties")) {
                // at() throws when "name" is missing, and the catch below then rejects the whole
                // shader. A missing "type" only falls back to "Float".
                properties.push_back({p.at("name").get<std::string>(), p.value("type", std::string("Float"))});
            }
        }
        // value() uses the asset's name only when "name" is absent; a "name" that is not a string
        // throws and is caught below.
        return std::make_shared<Shader>(doc.value("name", assetName), JsonInt(doc, "renderQueue", 2000),
                                        std::move(properties));
    } catch (const nlohmann::json::exception& e) {
        Debug::LogError(std::string(where) + ": " + e.what());
        return nullptr;
    }
}

}  // namespace Engine
