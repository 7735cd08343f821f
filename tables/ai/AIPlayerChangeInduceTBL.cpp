/*
 * Reads the rows that prompt for a pitching change and picks the first one that fits the pitcher
 * and the moment. Rows are tried in file order, so a specific prompt must stand before a broader
 * one.
 */
#include "tables/ai/AIPlayerChangeInduceTBL.h"

#include "base/Format.h"
#include "engine/log/Debug.h"

AIPlayerChangeInduceData AIPlayerChangeInduceTBL::ReadRow(const TableRow& row) const {
    AIPlayerChangeInduceData data;
    data.uid = row.Int(0);
    // A blank cell becomes Max, which is no wildcard: Check_Condition compares positions exactly.
    data.position = row.View(1).empty() ? PlayerPosition::Max : static_cast<PlayerPosition>(row.Int(1));
    data.inning = row.Int(2);
    data.lostPoint = row.Int(3);
    data.situation = static_cast<AIPlayerChangeInduceData::E_ScoreSituation>(row.Int(4));
    data.minStamina = row.Float(5);
    data.stringNo = row.Int(6);
    return data;
}

bool AIPlayerChangeInduceTBL::Check_Condition(const PitcherState& pitcher, int inning,
                                              AIPlayerChangeInduceData::E_ScoreSituation situation,
                                              int& stringNo) const {
    // Cleared first, so a miss cannot leave the caller's old text number behind.
    stringNo = 0;
    for (const AIPlayerChangeInduceData& row : lstData) {
        if (row.position != pitcher.position) continue;
        if (row.inning >= 0 && row.inning != inning) continue;
        if (row.lostPoint >= 0 && pitcher.earnedRuns < row.lostPoint) continue;
        if (row.situation != AIPlayerChangeInduceData::E_ScoreSituation::None && row.situation != situation) continue;
        // A row with 0.3 fits a pitcher at 0.3 or 0.25 and is passed over at 0.5.
        if (row.minStamina >= 0.0f && row.minStamina < pitcher.remainStaminaRate) continue;
        stringNo = row.stringNo;
        return true;
    }
    return false;
}
