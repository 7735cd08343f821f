#pragma once

#include "base/EnumNames.h"
#include "base/GameSetting.h"
#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/StringList.h"

#include <array>
#include <string>
#include <string_view>

VESK_ENUM(StringPlayerType, int, (FullName, 0), (ShortName, 1), (BackName, 2), (Max, 3))

// The names of one player. Only the Korean slot of each name is filled.
struct StringPlayerData {
    std::array<StringData, 3> dicStringData;  // by StringPlayerType

    // Empty for an empty slot, a language without a slot or a type outside the three names.
    std::string_view GetString(StringPlayerType type, GameSetting::LANGUAGE language) const;
};

// Player names by name id ("StringPlayer": id, full name, short name, uniform back name).
// Refilled at every login: the views it hands out do not outlive the next Destroy.
class StringPlayerTBL : public Singleton<StringPlayerTBL>, public ITable {
public:
    std::string ToString() const override;  // "StringPlayerTBL(40)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Empty, without a log, for an id the table lacks.
    static std::string_view GetString(int id, StringPlayerType type, GameSetting::LANGUAGE language);

    const OrderedMap<int, StringPlayerData>& dicData() const { return dicData_; }

protected:
    StringPlayerTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, StringPlayerData> dicData_;
};
