#include "base/JsonLoader.h"

nlohmann::json JsonLoader::Load(std::string_view json) {
    // Blank text reads as nothing, as the null document does.
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        throw JsonLoaderError("[ JSON LOADER ] jsonClass is Null!");
    }
    nlohmann::json tree;
    try {
        tree = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        throw JsonLoaderError(e.what());
    }
    if (tree.is_null()) throw JsonLoaderError("[ JSON LOADER ] jsonClass is Null!");
    return tree;
}
