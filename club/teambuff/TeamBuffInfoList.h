#pragma once

#include "club/teambuff/TeamBuffBase.h"
#include "club/teambuff/TeamBuffInfo.h"
#include "tables/progression/TermsInfo.h"

#include <memory>
#include <vector>

struct TeamBuffListData;
struct TeamBuffSortData;

namespace TeamBuff {

// The buff tree of one club: one info per design row in file order, each chain reading
// Complete levels, then at most one Progress or Possible level, then None levels. Built afresh
// each time the tree screen opens; the rows belong to TeamBuffTBL.
class TeamBuffInfoList {
public:
    // No infos for a missing or empty list.
    explicit TeamBuffInfoList(const TeamBuffListData* listData);

    int count() const { return static_cast<int>(lstInfo.size()); }
    // The infos whose row terms fall under `terms`, in list order; a chain in level order when
    // built from a club, card kind, group type and group id.
    std::vector<TeamBuffInfo*> GetSearchList(const Terms& terms);
    TeamBuffInfo* GetInfo(int buffTID);
    // Copies the owned buffs' states (and Progress end times) into the infos.
    void SetBase(const std::vector<std::shared_ptr<TeamBuffBase>>& owned);
    // The level after a Complete one becomes Possible when it is None.
    void SetPossible(const TeamBuffInfo& info);
    // The first level of each chain of an open card kind becomes Possible when it is None.
    void SetState(const std::vector<int>& openCardKinds);

    int teamID = 0;
    std::vector<TeamBuffInfo> lstInfo;
    std::vector<int> lstOpenCardKind;
    std::vector<TeamBuffSortData> lstSortData;
};

}  // namespace TeamBuff
