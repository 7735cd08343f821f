/*
 * Tracks which pieces of a set are worn and turns a completed set into its bonus and rating.
 * SetData chooses the set and AddCount then collects distinct design ids.
 */
#include "club/stuff/StuffSetUnit.h"

#include "tables/define/PlayerDefineRatingTBL.h"
#include "tables/progression/StuffListTBL.h"

#include <algorithm>

void StuffSetUnit::SetData(int setID) {
    // Everything is emptied before the lookup, so an unknown set keeps nothing of the previous
    // one.
    lstStuffIDs.clear();
    setData.reset();
    lstStuffDatas = nullptr;
    if (const StuffSetData* row = StuffSetItemTBL::GetData(setID)) {
        setData = *row;
        lstStuffDatas = &StuffListTBL::GetSetDataList(setID);
    }
}

void StuffSetUnit::AddCount(int stuffID) {
    if (!IsExist(stuffID)) lstStuffIDs.push_back(stuffID);
}

bool StuffSetUnit::IsExist(int stuffID) const {
    return std::find(lstStuffIDs.begin(), lstStuffIDs.end(), stuffID) != lstStuffIDs.end();
}

void StuffSetUnit::AddStatUnit(StatUnit* unit) const {
    if (isSet()) setData->addStat.AddStatUnit(unit);
}

StatUnit StuffSetUnit::GetStatUnit() const {
    StatUnit unit;
    if (setData) setData->addStat.AddStatUnit(&unit);
    return unit;
}

int StuffSetUnit::GetRating() const {
    // isSet also proves that setData holds a row, which the lines below read unchecked.
    if (!isSet()) return 0;
    const PlayerDefineRatingData* row = PlayerDefineRatingTBL::GetData(setData->addStat.statType);
    return row ? setData->addStat.statValue * row->rating : 0;
}
