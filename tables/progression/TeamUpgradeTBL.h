#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"
#include "base/MoneyType.h"
#include "base/OrderedMap.h"
#include "tables/card/IRating.h"

#include <string>
#include <string_view>

// What a team-upgrade node raises.
VESK_ENUM(TeamUpgradeType, int,
          (SeasonAutoPlayCount, 1), (SeasonResultGoldTakeCount, 2), (SeasonResultExpTakeCount, 3),
          (VersusPlayCount, 4), (VersusResultGoldTakeCount, 5), (VersusResultExpTakeCount, 6),
          (SubBatterSlotCount, 7), (SubPitcherSlotCount, 8), (RosterCount, 9), (PlayerInvenSlotCount, 10),
          (DayMissionGoldExp, 11), (WeekMissionGOldExpCount, 12), (FAChangeCount, 13), (TeamBuffTimeReduction, 14),
          (TeamBuffSlotCount, 15), (TeamEffectTimeReduction, 16), (StuffInvenCount, 17), (SeasonPlayerTime, 18),
          (Max, 19))

namespace TeamUpgrade {

// How a node's value reads; each is also the id of its text.
VESK_ENUM(OperatorType, int, (Add, 220001), (Increase, 220002), (Deduction, 220003))

}  // namespace TeamUpgrade

// One node of the timed team-upgrade tree.
struct TeamUpgradeData : IRating {
    int tID = 0;
    TeamUpgradeType type = TeamUpgradeType::Max;
    TeamUpgrade::OperatorType operatorString = TeamUpgrade::OperatorType::Add;
    int value = 0;  // added to its type's total once complete
    int name = 0;
    int desc = 0;
    std::string iconName;  // in the team-upgrade icon atlas
    MoneyType ImmediateCostType = MoneyType::Gold;
    int ImmediateCostValue = 0;
    MoneyType upgradeCostType = MoneyType::Gold;
    int upgradeCostValue = 0;
    int upgradeTime = 0;  // seconds
    int prevUID = 0;      // 0 or less: no node first
    int rating = 0;

    int GetRating() const override { return rating; }
    void SetRating(int points) { rating = points; }
};

// "TeamUpgrade" by node id.
class TeamUpgradeTBL : public KeyedTable<TeamUpgradeTBL, int, TeamUpgradeData> {
public:
    static constexpr std::string_view fileName = "TeamUpgrade";
    static constexpr std::string_view description = "TeamUpgradeTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : TeamUpgradeData ID ({1}) is not exists!";

    static const OrderedMap<int, TeamUpgradeData>& GetDicData() { return Inst().rows_; }

    static TeamUpgradeData ReadRow(const TableRow& row);
    static int KeyOf(const TeamUpgradeData& data) { return data.tID; }

protected:
    TeamUpgradeTBL() = default;
};
