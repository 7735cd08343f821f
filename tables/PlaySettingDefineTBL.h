#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

// Which play-setting type each game mode uses.
class PlaySettingDefineTBL : public Singleton<PlaySettingDefineTBL>, public ITable {
public:
    VESK_ENUM_NESTED(GameMode, int, (BasicMode, 0), (Event_Ranking_AI, 1), (Event_Ranking_User, 2), (Max, 3))

    std::string ToString() const override;  // "PlaySettingDefineTBL(3)"
    bool Initialize() override;             // false when the file is missing
    void Destroy() override { dic.clear(); }

    bool LoadData(std::string_view path, std::string_view file);

    // The "PlaySettingType" id of the mode; 0 with a warning when the mode has no row.
    int GetPlaySettingType(GameMode mode) const;

protected:
    PlaySettingDefineTBL() = default;

private:
    OrderedMap<GameMode, int> dic;
};
