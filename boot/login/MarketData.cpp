/*
 * Turns the market links JSON into a list and finds a market's address by scanning it in file
 * order. JSON exceptions stop here: Parse logs them and returns an empty optional, so callers test
 * the result instead of catching.
 */
#include "boot/login/MarketData.h"

#include "engine/log/Debug.h"
#include "engine/serialize/JsonInt.h"

#include <nlohmann/json.hpp>

namespace CFG {

std::optional<MarketData> MarketData::Parse(std::string_view json) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(json);
        if (!doc.is_object()) throw nlohmann::json::type_error::create(302, "not an object", nullptr);
        MarketData data;
        if (const auto list = doc.find("marketList"); list != doc.end()) {
            // get_ref throws unless the value is an array, so a null marketList rejects the file,
            // while a missing one leaves the list empty.
            for (const nlohmann::json& entry : list->get_ref<const nlohmann::json::array_t&>()) {
                Market market;
                market.market = static_cast<service::Market>(Engine::JsonInt(entry, "market", 0));
                market.uri = entry.value("uri", std::string());
                data.marketList.push_back(std::move(market));
            }
        }
        return data;
    } catch (const nlohmann::json::exception& e) {
        Engine::Debug::LogError(std::string("[CONFIG] market file unreadable: ") + e.what());
        return std::nullopt;
    }
}

std::string MarketData::getUri(service::Market m) const {
    for (const Market& entry : marketList) {
        if (entry.market == m) return entry.uri;
    }
    return {};
}

}  // namespace CFG
