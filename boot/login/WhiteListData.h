#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CFG {

// The accounts admitted during maintenance.
struct WhiteListData {
    // The record of a JSON text; none (the reason logged) for an empty text or another shape.
    static std::optional<WhiteListData> Parse(std::string_view json);

    // Exactly that text, letter case included; an absent list admits no one.
    bool isOK(std::string_view uid) const;
    void Add(std::string uid);

    std::optional<std::vector<std::string>> whiteList;
};

}  // namespace CFG
