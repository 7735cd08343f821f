/*
 * Builds one club's buff tree and derives the state of each level. The constructor makes infos in
 * state None, SetBase lays the owned buffs over them and opens the level after a Complete one, and
 * SetState opens the first level of chains not yet started.
 */
#include "club/teambuff/TeamBuffInfoList.h"

#include "club/teambuff/TeamBuffUtility.h"
#include "club/teambuff/TermsMatch.h"
#include "tables/progression/TeamBuffTBL.h"

#include <algorithm>

namespace TeamBuff {

TeamBuffInfoList::TeamBuffInfoList(const TeamBuffListData* listData) {
    if (!listData) return;
    teamID = listData->teamID;
    lstSortData = listData->lstSortData;
    lstInfo.reserve(listData->lstData.size());
    // Each info keeps the row's address, so the list data must outlive this object.
    for (const TeamBuffData& row : listData->lstData) lstInfo.emplace_back(&row);
}

std::vector<TeamBuffInfo*> TeamBuffInfoList::GetSearchList(const Terms& terms) {
    std::vector<TeamBuffInfo*> found;
    for (TeamBuffInfo& info : lstInfo)
        if (info.buffData() && IsSatisfy(terms, info.buffData()->termsInfo)) found.push_back(&info);
    return found;
}

TeamBuffInfo* TeamBuffInfoList::GetInfo(int buffTID) {
    for (TeamBuffInfo& info : lstInfo)
        if (info.buffTID() == buffTID) return &info;
    return nullptr;
}

void TeamBuffInfoList::SetBase(const std::vector<std::shared_ptr<TeamBuffBase>>& owned) {
    for (const auto& buff : owned) {
        if (!buff) continue;
        TeamBuffInfo* info = GetInfo(buff->buffTID());
        if (!info) continue;
        info->SetState(buff->state());
        if (buff->state() == BuffState::Progress) info->SetProgress(buff->timer().expireTime());
        // The order of the owned list does not matter for reported states: with level 1 Complete
        // and level 2 in Progress, level 2 is either overwritten after becoming Possible or
        // already not None when level 1 is handled.
        SetPossible(*info);
    }
}

void TeamBuffInfoList::SetPossible(const TeamBuffInfo& info) {
    if (!info.buffData()) return;
    const std::vector<TeamBuffInfo*> chain = GetSearchList(MakeTermsInfo(*info.buffData()));
    const auto at = std::find_if(chain.begin(), chain.end(),
                                 [&info](const TeamBuffInfo* level) { return level->buffTID() == info.buffTID(); });
    // The last level of a chain has no successor to open.
    if (at == chain.end() || at + 1 == chain.end()) return;
    TeamBuffInfo* next = *(at + 1);
    if ((*at)->state() == BuffState::Complete && next->state() == BuffState::None) next->SetState(BuffState::Possible);
}

void TeamBuffInfoList::SetState(const std::vector<int>& openCardKinds) {
    lstOpenCardKind = openCardKinds;
    for (const TeamBuffSortData& sort : lstSortData) {
        if (std::find(openCardKinds.begin(), openCardKinds.end(), sort.cardKind) == openCardKinds.end()) continue;
        for (int groupID : sort.lstGroupID) {
            const TermsInfo terms = MakeTermsInfo(teamID, sort.cardKind, Utility::GetBuffGroupType(groupID), groupID);
            const std::vector<TeamBuffInfo*> chain = GetSearchList(terms);
            // Only None is replaced, so a first level already copied as Progress or Complete keeps
            // its state.
            if (!chain.empty() && chain.front()->state() == BuffState::None) chain.front()->SetState(BuffState::Possible);
        }
    }
}

}  // namespace TeamBuff
