#pragma once

#include "boot/login/Market.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CFG {

// The market links file: the game's store page in each market.
struct MarketData {
    struct Market {
        service::Market market = service::Market::None;
        std::string uri;
    };

    // The record of a JSON text; none (the reason logged) for an empty text or another shape.
    static std::optional<MarketData> Parse(std::string_view json);
    // The first entry's address for the market; empty when none.
    std::string getUri(service::Market m) const;

    std::vector<Market> marketList;
};

}  // namespace CFG
