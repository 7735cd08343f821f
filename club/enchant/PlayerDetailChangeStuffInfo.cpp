/*
 * Resolves a slot's worn item to its shared inventory entry and answers UID, worn state and grade
 * order from such entries, reading 0 or false while none is held.
 */
#include "club/enchant/PlayerDetailChangeStuffInfo.h"

#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffManager.h"

namespace PlayerDetail {

void ChangeStuffInfo::SetTargetStuff(const IPlayerStuff& slotRecord) {
    if (std::shared_ptr<StuffBase> found = StuffManager::Inst().FindStuff(slotRecord.uID())) stuffBase = found;
}

int ChangeStuffInfo::stuffUID() const { return stuffBase ? stuffBase->uID() : 0; }

bool ChangeStuffInfo::isEquip() const { return stuffBase && stuffBase->isEquip(); }

// A three-way result, so a std::sort predicate has to test it with < 0 to put higher grades first.
int ChangeStuffInfo::CompareByGrade(const StuffBase& left, const StuffBase& right) {
    const int l = static_cast<int>(left.stuffGrade());
    const int r = static_cast<int>(right.stuffGrade());
    return l > r ? -1 : (l < r ? 1 : 0);
}

}  // namespace PlayerDetail
