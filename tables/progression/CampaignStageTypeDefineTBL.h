#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace Campaign {

VESK_ENUM(QuestType, int,
          (None, -1), (Win, 0), (GetScore, 1), (SubScore, 2), (DifferenceScore, 3), (Batting, 4), (Hit, 5),
          (Hit_1Base, 6), (Hit_2Base, 7), (Hit_3Base, 8), (Bunt, 9), (Homerun, 10), (Steal, 11),
          (PerfactPitching, 12), (Strike, 13), (MissHit, 14), (DoublePlay, 15), (TriplePlay, 16), (Max, 17))
VESK_ENUM(QuestOperationType, int, (None, -1), (OrAbove, 0), (OrUnder, 1))

// One quest of a situation: what to do, and whether at least or at most.
struct QuestData {
    QuestType type = QuestType::None;
    QuestOperationType operationType = QuestOperationType::None;

    bool isValid() const { return static_cast<int>(type) >= 0 && static_cast<int>(type) <= 16; }
};

}  // namespace Campaign

// The quests of one situation; nothing in the client reads them.
struct CampaignStageTypeDefineData {
    int situationID = 0;
    std::vector<Campaign::QuestData> lstQuests;  // at most two, only valid ones
};

// "CampaignStageTypeDefine" by situation id; a repeated id fails the load.
class CampaignStageTypeDefineTBL : public KeyedTable<CampaignStageTypeDefineTBL, int, CampaignStageTypeDefineData> {
public:
    static constexpr std::string_view fileName = "CampaignStageTypeDefine";
    static constexpr std::string_view description = "CampaignStageTypeDefineTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : situationID ({1}) is not exists!";

    const OrderedMap<int, CampaignStageTypeDefineData>& dicData() const { return rows_; }

    CampaignStageTypeDefineData ReadRow(const TableRow& row) const;
    static int KeyOf(const CampaignStageTypeDefineData& data) { return data.situationID; }

protected:
    CampaignStageTypeDefineTBL() = default;
};
