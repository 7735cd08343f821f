#include "club/teambuff/TeamBuffInfo.h"

#include "club/teambuff/TeamBuffManager.h"
#include "tables/progression/TeamBuffTBL.h"

#include <cmath>

namespace TeamBuff {

namespace {

// value + (percent x -0.01) x value, in single precision as the game computes it.
float Reduced(int value, float percent) {
    const float v = static_cast<float>(value);
    return v + (percent * -0.01f) * v;
}

// A reduction above 100 percent would give a negative time or price.
int AtLeastZero(float value) { return value > 0.0f ? static_cast<int>(value) : 0; }

}  // namespace

int ReduceCeil(int value, float percent) {
    if (!(percent > 0.0f)) return value;
    return AtLeastZero(std::ceil(Reduced(value, percent)));
}

int ReduceFloor(int value, float percent) {
    if (!(percent > 0.0f)) return value;
    return AtLeastZero(std::floor(Reduced(value, percent)));
}

TeamBuffInfo::TeamBuffInfo(const TeamBuffData* row) : row_(row) {
    progressInfo.totalRemainSeconds = row ? row->upgradeRemainTime : 0;
}

int TeamBuffInfo::buffTID() const { return row_ ? row_->buffTID : 0; }
int TeamBuffInfo::year() const { return row_ ? row_->year : 0; }
int TeamBuffInfo::conditionType() const { return row_ ? static_cast<int>(row_->conditionType) : 0; }
int TeamBuffInfo::conditionValue() const { return row_ ? row_->conditionValue : 0; }
int TeamBuffInfo::teamID() const { return row_ ? row_->teamGroupTID() : 0; }
int TeamBuffInfo::cardKind() const { return row_ ? row_->cardKind() : 0; }
int TeamBuffInfo::groupType() const { return row_ ? static_cast<int>(row_->groupType()) : 0; }

int TeamBuffInfo::GetUpgradeRemainTime() const {
    return row_ ? ReduceCeil(row_->upgradeRemainTime, TeamBuffManager::Inst().timeReducePer) : 0;
}

int TeamBuffInfo::GetCompleteCostValue() const {
    return row_ ? ReduceCeil(row_->completeCostValue, TeamBuffManager::Inst().timeReducePer) : 0;
}

}  // namespace TeamBuff
