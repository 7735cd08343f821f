#pragma once

#include "base/settings/GameSetting.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CFG {

// The maintenance notice file: when the maintenance ends (UTC) and its text per language.
struct MaintanceData {
    struct Maintance {
        GameSetting::LANGUAGE language = GameSetting::LANGUAGE::KOR;
        std::string text;
    };

    // The record of a JSON text; none (the reason logged) for an empty text or another shape.
    static std::optional<MaintanceData> Parse(std::string_view json);

    // The first entry's text of the language; empty when none.
    std::string getText(GameSetting::LANGUAGE language) const;
    // Seconds from now (UTC) to utc_time, negative once passed; none when utc_time is not
    // "yyyyMMddHHmmss".
    std::optional<double> getRemainSecond() const;
    void Time(std::string text) { utc_time = std::move(text); }
    void Add(GameSetting::LANGUAGE language, std::string text) { maintanceList.push_back({language, std::move(text)}); }

    std::string utc_time;
    std::vector<Maintance> maintanceList;
};

}  // namespace CFG
