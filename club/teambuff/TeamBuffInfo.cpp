/*
 * Presents one design row to the tree screen, with every row field reading 0 when the row is
 * missing. Time and immediate price pass through the reduction held by TeamBuffManager.
 */
#include "club/teambuff/TeamBuffInfo.h"

#include "club/teambuff/TeamBuffManager.h"
#include "tables/progression/TeamBuffTBL.h"

namespace TeamBuff {

TeamBuffInfo::TeamBuffInfo(const TeamBuffData* row) : row_(row) {
    // Keeps the row's full time, so it can exceed what GetUpgradeRemainTime returns.
    progressInfo.totalRemainSeconds = row ? row->upgradeRemainTime : 0;
}

int TeamBuffInfo::buffTID() const { return row_ ? row_->buffTID : 0; }
int TeamBuffInfo::year() const { return row_ ? row_->year : 0; }
int TeamBuffInfo::conditionType() const { return row_ ? static_cast<int>(row_->conditionType) : 0; }
int TeamBuffInfo::conditionValue() const { return row_ ? row_->conditionValue : 0; }
int TeamBuffInfo::teamID() const { return row_ ? row_->teamGroupTID() : 0; }
int TeamBuffInfo::cardKind() const { return row_ ? row_->cardKind() : 0; }
int TeamBuffInfo::groupType() const { return row_ ? static_cast<int>(row_->groupType()) : 0; }

// The reduction is read at each call, so an upgrade completed meanwhile counts at once.
int TeamBuffInfo::GetUpgradeRemainTime() const {
    return row_ ? ReduceCeil(row_->upgradeRemainTime, TeamBuffManager::Inst().timeReducePer) : 0;
}

int TeamBuffInfo::GetCompleteCostValue() const {
    return row_ ? ReduceCeil(row_->completeCostValue, TeamBuffManager::Inst().timeReducePer) : 0;
}

}  // namespace TeamBuff
