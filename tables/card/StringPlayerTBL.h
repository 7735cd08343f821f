#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"
#include "base/settings/GameSetting.h"
#include "tables/texts/StringList.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

VESK_ENUM(StringPlayerType, int, (FullName, 0), (ShortName, 1), (BackName, 2), (Max, 3))

// The names of one player. Only the Korean slot of each name is filled.
struct StringPlayerData {
    std::array<StringData, 3> dicStringData;  // by StringPlayerType

    // Empty for an empty slot, a language without a slot or a type outside the three names.
    std::string_view GetString(StringPlayerType type, GameSetting::LANGUAGE language) const;
};

// Player names by name id ("StringPlayer": id, full name, short name, uniform back name).
// Refilled at every login: the views it hands out do not outlive the next Destroy.
class StringPlayerTBL : public KeyedTable<StringPlayerTBL, int, StringPlayerData> {
public:
    static constexpr std::string_view fileName = "StringPlayer";
    static constexpr std::string_view description = "StringPlayerTBL({0})";

    // Empty, without a log, for an id the table lacks.
    static std::string_view GetString(int id, StringPlayerType type, GameSetting::LANGUAGE language);

    std::pair<int, StringPlayerData> ReadRow(const TableRow& row) const;

protected:
    StringPlayerTBL() = default;
};
