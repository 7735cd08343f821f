/*
 * Builds one card kind's experience ladder from per-level needs and searches it by level or total.
 * Rows needing 100 for level 2 and 150 for level 3 start at 100 and 250, and AddNext closes each
 * row where the next starts.
 */
#include "tables/progression/PlayerLevelupExpList.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "tables/progression/PlayerLevelupExpTBL.h"

#include <algorithm>

PlayerLevelupExpList::PlayerLevelupExpList(int cardKind) : cardKind(cardKind) {
    lstData.emplace_back(cardKind, 1);
}

void PlayerLevelupExpList::Add(const PlayerLevelupExpData* data) {
    if (!data) return;
    // Raised before the search, which also matches the row at maxLv: a new top level finds nothing
    // and is kept, while a lower one meets the top row and is refused.
    maxLv = std::max(maxLv, data->level);
    if (GetDataByLevel(data->level)) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : cardKind({1}), level({2}) is Overlap datas!",
                                             PlayerLevelupExpTBL::Inst().ToString(), data->cardKind, data->level));
        return;
    }
    PlayerLevelupExpData row = *data;
    maxExp += row.needExp;
    row.prevExp = maxExp;
    lstData.push_back(row);
}

void PlayerLevelupExpList::AddNext(const PlayerLevelupExpData& data) {
    const size_t held = lstData.size();
    Add(&data);
    // The constructor's row makes held at least 1, so held - 1 is a valid index.
    if (lstData.size() > held) lstData[held - 1].nextExp = lstData[held].prevExp;
}

const PlayerLevelupExpData* PlayerLevelupExpList::GetDataByLevel(int level) const {
    for (const PlayerLevelupExpData& row : lstData) {
        if (row.level == level || row.level == maxLv) return &row;
    }
    return nullptr;
}

const PlayerLevelupExpData* PlayerLevelupExpList::GetDataByExp(int exp) const {
    for (const PlayerLevelupExpData& row : lstData) {
        // The top row's nextExp is 0, so only the level test can match it.
        if ((row.prevExp <= exp && exp < row.nextExp) || row.level == maxLv) return &row;
    }
    return nullptr;
}

void PlayerLevelupExpList::SortData() {
    std::stable_sort(lstData.begin(), lstData.end(), PlayerLevelupExpData::CompareByLevel);
    for (PlayerLevelupExpData& row : lstData) row.isMax = row.prevExp == maxExp && row.level == maxLv;
}
