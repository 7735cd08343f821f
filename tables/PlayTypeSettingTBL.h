#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

VESK_ENUM(PlayRuleType, int, (Inning1, 0), (Inning4, 1), (Inning9, 2), (TieBreaking, 3), (Max, 4))

struct PlayTypeSettingData {
    int TID = 0;
    PlayRuleType playRuleType = PlayRuleType::Max;
    int startInning = 0;
    int endInning = 0;
    int minPitchCount = 0;
    int maxPitchCount = 0;
};

// The rule types with their inning ranges and pitch counts, by id and in file order. The list
// points into the dictionary; both are refilled at every login.
class PlayTypeSettingTBL : public Singleton<PlayTypeSettingTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayTypeSettingTBL(4)"
    bool Initialize() override;             // false when the file is missing
    void Destroy() override;

    bool LoadData(std::string_view path, std::string_view file);

    // The file writes a rule as its inning count, 0 for the tie-break: 0, 1, 4 and 9; anything
    // else is Max.
    static PlayRuleType ConvertPlayType(int value);

    // Null, and the miss logged.
    static const PlayTypeSettingData* GetData(int TID);
    // The first row of the rule type in file order; null, and the miss logged.
    static const PlayTypeSettingData* GetData(PlayRuleType type);

    static const OrderedMap<int, PlayTypeSettingData>& GetDicData() { return Inst().dicData; }
    static const std::vector<const PlayTypeSettingData*>& GetListData() { return Inst().listData; }

protected:
    PlayTypeSettingTBL() = default;

private:
    OrderedMap<int, PlayTypeSettingData> dicData;
    std::vector<const PlayTypeSettingData*> listData;
};
