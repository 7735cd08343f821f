#pragma once

#include "base/KeyedTable.h"

#include <string_view>
#include <vector>

// One rule of the automatic shift: the game situation it applies to (ranges inclusive) and the
// formation group it chooses.
struct AutoFormationData {
    int TID = -1;  // of several matching rules the lowest id wins
    int scoreMin = 0;  // the user's runs minus the other team's
    int scoreMax = 0;
    int inningMin = 0;
    int inningMax = 0;
    int outCountMin = 0;
    int outCountMax = 0;
    int strikeCountMin = 0;
    int strikeCountMax = 0;
    int ballCountMin = 0;
    int ballCountMax = 0;
    // One flag per occupation of the bases; the rule applies only where the present one is 1.
    int runnerEmpty = 0;
    int runner1B = 0;
    int runner2B = 0;
    int runner3B = 0;
    int runner1B2B = 0;
    int runner1B3B = 0;
    int runner2B3B = 0;
    int runnerFull = 0;
    // The running statistic of the runner on each base, checked only when the base is taken.
    int runner1BSpeedMin = 0;
    int runner1BSpeedMax = 0;
    int runner2BSpeedMin = 0;
    int runner2BSpeedMax = 0;
    int runner3BSpeedMin = 0;
    int runner3BSpeedMax = 0;
    int HitType = 0;  // 0 any batter, 1 a left-handed one, 2 a right-handed one
    int hitterSpeedMin = 0;
    int hitterSpeedMax = 0;
    int hitterPowerMin = 0;
    int hitterPowerMax = 0;
    int formationGroupTID = 0;  // a groupTID of the formations
    bool isAutoIcon = false;
};

// The rules of the automatic shift in file order.
class AutoDefenseFormationTBL : public ListTable<AutoDefenseFormationTBL, AutoFormationData> {
public:
    static constexpr std::string_view fileName = "AutoDefenseFormation";
    static constexpr std::string_view description = "AutoDefenseFormationTBL({0})";

    AutoFormationData ReadRow(const TableRow& row) const;

    static const std::vector<AutoFormationData>& GetDataList() { return rows(); }
    // The first rule with the id.
    bool TryGetData(int TID, const AutoFormationData*& data) const;
    // The first rule with the id; null, and the miss logged.
    static const AutoFormationData* GetFormationData(int TID);
    // The first rule that chooses the group, or null.
    static const AutoFormationData* GetDataFromGroupTID(int formGroupTID);

protected:
    AutoDefenseFormationTBL() = default;
};
