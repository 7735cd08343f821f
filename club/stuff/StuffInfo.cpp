/*
 * Answers the inventory and crafting screens straight from StuffManager and the recipe table,
 * keeping no copy, so each call sees the current state.
 */
#include "club/stuff/StuffInfo.h"

#include "club/stuff/StuffManager.h"

namespace Stuff {

int InvenInfo::haveStuff() const { return StuffManager::Inst().stuffCount(); }

int InvenInfo::maxStuffInven() const { return StuffManager::Inst().maxStuffInvenCount; }

std::vector<std::shared_ptr<StuffBase>> InvenInfo::GetList() const {
    std::vector<std::shared_ptr<StuffBase>> list;
    for (const auto& stuff : StuffManager::Inst().lstStuff) {
        // Both tests must pass: a Rare grade filter with kind None lists the Rare pieces of every
        // kind.
        const bool grade = gradeFilter == StuffGrade::None || gradeFilter == stuff->stuffGrade();
        const bool kind = kindFilter == StuffKind::None || kindFilter == stuff->stuffKind();
        if (grade && kind) list.push_back(stuff);
    }
    return list;
}

const StuffMakingData* MakingInfo::FindData(int tID) const {
    for (const StuffMakingData& row : lstMaking()) {
        if (row.tID == tID) return &row;
    }
    return nullptr;
}

}  // namespace Stuff
