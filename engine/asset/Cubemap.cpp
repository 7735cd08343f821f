/*
 * Makes a cube map from a JSON document that gives its face size, or logs an error and returns
 * null.
 */
#include "engine/asset/Cubemap.h"

#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::shared_ptr<Cubemap> Cubemap::FromDescriptor(std::string assetName, const nlohmann::json& doc,
                                                 std::string_view where) {
    const auto size = doc.is_object() ? doc.find("size") : doc.end();
    // Read as long long, so the range is checked before the value is narrowed to int. A size
    // written as 512.0 is refused, because it parses as a float.
    if (!doc.is_object() || size == doc.end() || !size->is_number_integer() || size->get<long long>() <= 0 ||
        size->get<long long>() > 16384) {
        Debug::LogError(std::string(where) + ": a cube map needs a positive integer \"size\" of at most 16384");
        return nullptr;
    }
    return std::make_shared<Cubemap>(static_cast<int>(size->get<long long>()), std::move(assetName));
}

}  // namespace Engine
