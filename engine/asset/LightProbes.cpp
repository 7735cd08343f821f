/*
 * Builds a light probe set from a JSON descriptor, or logs an error and returns null.
 */
#include "engine/asset/LightProbes.h"

#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::shared_ptr<LightProbes> LightProbes::FromDescriptor(std::string assetName, const nlohmann::json& doc,
                                                         std::string_view where) {
    const auto count = doc.is_object() ? doc.find("count") : doc.end();
    // The type tests come before get, which would throw on a string. A count of 2.0 is refused,
    // being stored as a float.
    if (!doc.is_object() || count == doc.end() || !count->is_number_integer() || count->get<long long>() < 0 ||
        count->get<long long>() > 1000000) {
        Debug::LogError(std::string(where) + ": light probes need an integer \"count\" from 0 to 1000000");
        return nullptr;
    }
    // The upper limit makes the narrowing to int lossless.
    return std::make_shared<LightProbes>(std::move(assetName), static_cast<int>(count->get<long long>()));
}

}  // namespace Engine
