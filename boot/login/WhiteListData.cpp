/*
 * Reads the whitelist JSON and answers whether an account id is in it; JSON exceptions are logged
 * and become an empty result.
 */
#include "boot/login/WhiteListData.h"

#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace CFG {

std::optional<WhiteListData> WhiteListData::Parse(std::string_view json) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(json);
        if (!doc.is_object()) throw nlohmann::json::type_error::create(302, "not an object", nullptr);
        WhiteListData data;
        // Null counts as absent and leaves the list unset, while a value that is not an array of
        // strings throws and rejects the file.
        if (const auto list = doc.find("whiteList"); list != doc.end() && !list->is_null())
            data.whiteList = list->get<std::vector<std::string>>();
        return data;
    } catch (const nlohmann::json::exception& e) {
        Engine::Debug::LogError(std::string("[CONFIG] whitelist file unreadable: ") + e.what());
        return std::nullopt;
    }
}

bool WhiteListData::isOK(std::string_view uid) const {
    return whiteList && std::find(whiteList->begin(), whiteList->end(), uid) != whiteList->end();
}

void WhiteListData::Add(std::string uid) {
    // An unset list must be created before the first push_back.
    if (!whiteList) whiteList.emplace();
    whiteList->push_back(std::move(uid));
}

}  // namespace CFG
