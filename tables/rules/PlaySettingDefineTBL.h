#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"

#include <string_view>
#include <utility>

VESK_ENUM(PlaySettingGameMode, int, (BasicMode, 0), (Event_Ranking_AI, 1), (Event_Ranking_User, 2), (Max, 3))

// Which play-setting type each game mode uses: the "PlaySettingType" id by mode. A missing
// file fails Initialize; a mode without a row is a warning.
class PlaySettingDefineTBL : public KeyedTable<PlaySettingDefineTBL, PlaySettingGameMode, int> {
public:
    using GameMode = PlaySettingGameMode;

    static constexpr std::string_view fileName = "PlaySettingDefine";
    static constexpr std::string_view description = "PlaySettingDefineTBL({0})";
    static constexpr std::string_view missFormat = "[Warning] Not contained Key. Mode : {1}";
    static constexpr bool missIsWarning = true;

    std::pair<GameMode, int> ReadRow(const TableRow& row) const {
        return {static_cast<GameMode>(row.Int(0)), row.Int(1)};
    }

    // The type id of the mode; 0 after the warning when the mode has no row.
    static int GetPlaySettingType(GameMode mode) {
        const int* type = GetData(mode);
        return type ? *type : 0;
    }

protected:
    PlaySettingDefineTBL() = default;
};
