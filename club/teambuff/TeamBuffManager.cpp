/*
 * Keeps the login's owned buffs and bought decks and derives the deck records from them. Server
 * reports enter through AddBuff, which also fills in the lower levels of the chain, and AddDeck;
 * SetDeckInfoList then builds the records. These are snapshots, so SetDeckState must run again
 * after buffs, bought decks or the account level change.
 */
#include "club/teambuff/TeamBuffManager.h"

#include "club/account/UserInfo.h"
#include "club/teambuff/TermsMatch.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/TeamDeckTBL.h"

#include <algorithm>
#include <unordered_set>

using TeamBuff::BuffState;

// Zeroing the reduction matters because AddTimeReducePer accumulates: without it, a second login
// would add the same upgrades on top of the first.
void TeamBuffManager::Initialize() {
    lstBuffBase.clear();
    lstActiveDeckID.clear();
    lstDeckInfo.clear();
    timeReducePer = 0.0f;
}

void TeamBuffManager::Destroy() {
    Clear();
    lstBuffBase.shrink_to_fit();
    lstActiveDeckID.shrink_to_fit();
}

void TeamBuffManager::Clear() {
    lstBuffBase.clear();
    lstActiveDeckID.clear();
}

TeamBuffBase* TeamBuffManager::AddBuff(int buffTID) {
    if (TeamBuffBase* owned = GetTeamBuffBase(buffTID)) return owned;
    const TeamBuffData* row = TeamBuffTBL::GetData(buffTID);
    if (!row) return nullptr;
    lstBuffBase.push_back(std::make_shared<TeamBuffBase>(buffTID, row));
    // The buff lives on the heap behind its shared_ptr, so this pointer stays valid when
    // lstBuffBase grows. The chain walk in the other AddBuff relies on that.
    return lstBuffBase.back().get();
}

TeamBuffBase* TeamBuffManager::AddBuff(int buffTID, BuffState state, int remainSeconds) {
    TeamBuffBase* reported = AddBuff(buffTID);
    if (!reported) return nullptr;
    reported->SetState(state);
    // In other states the timer stays as it was; on a new buff it has never been set.
    if (state == BuffState::Progress) reported->SetTimer(remainSeconds);

    // A chain whose rows link back into themselves must not walk for ever.
    std::unordered_set<int> visited{buffTID};
    TeamBuffBase* current = reported;
    // With rows 3, 2 and 1 linked by prevBuffTID, a report of 3 makes 2 and 1 Complete and stops
    // at 1, whose previous id is 0. The reported id is in the visited set from the start, so a
    // loop cannot overwrite its state.
    while (current->prevBuffTID() > 0 && visited.insert(current->prevBuffTID()).second) {
        TeamBuffBase* prev = AddBuff(current->prevBuffTID());
        if (!prev) break;
        prev->SetState(BuffState::Complete);
        current = prev;
    }
    return reported;
}

TeamBuffBase* TeamBuffManager::GetTeamBuffBase(int buffTID) const {
    for (const auto& buff : lstBuffBase)
        if (buff->buffTID() == buffTID) return buff.get();
    return nullptr;
}

// Changes an owned buff only: an unknown id is ignored, and the lower levels are not touched.
void TeamBuffManager::SetComplete(int buffTID) {
    if (TeamBuffBase* buff = GetTeamBuffBase(buffTID)) buff->SetState(BuffState::Complete);
}

void TeamBuffManager::SetProgress(int buffTID) {
    TeamBuffBase* buff = AddBuff(buffTID);
    if (!buff) return;
    buff->SetState(BuffState::Progress);
    buff->SetTimer(buff->totalRemainSeconds());
}

TeamBuffManager::BuffList TeamBuffManager::GetTeamBuffBaseList(const TeamBuff::Terms& terms) const {
    BuffList found;
    for (const auto& buff : lstBuffBase)
        if (buff->buffData() && TeamBuff::IsSatisfy(terms, buff->buffData()->termsInfo)) found.push_back(buff);
    return found;
}

TeamBuffManager::BuffList TeamBuffManager::GetTeamBuffBaseList(const TeamBuff::Terms& terms, BuffState state) const {
    BuffList found = GetTeamBuffBaseList(terms);
    // Filters the copied list; lstBuffBase keeps its buffs.
    std::erase_if(found, [state](const std::shared_ptr<TeamBuffBase>& buff) { return buff->state() != state; });
    return found;
}

TeamBuffManager::BuffList TeamBuffManager::GetTeamBuffBaseList(BuffState state) const {
    BuffList found;
    for (const auto& buff : lstBuffBase)
        if (buff->state() == state) found.push_back(buff);
    return found;
}

bool TeamBuffManager::GetActiveTeamDeck(int deckID) const {
    return std::find(lstActiveDeckID.begin(), lstActiveDeckID.end(), deckID) != lstActiveDeckID.end();
}

void TeamBuffManager::SetDeckInfoList() {
    const std::vector<TeamDeckData>& rows = TeamDeckTBL::GetDataList();
    if (rows.empty()) return;
    lstDeckInfo.clear();
    for (const TeamDeckData& row : rows) {
        TeamDeckInfo info(&row);
        SetDeckState(info);
        lstDeckInfo.push_back(info);
    }
}

void TeamBuffManager::SetDeckState() {
    for (TeamDeckInfo& info : lstDeckInfo) SetDeckState(info);
}

// Bought deck ids are compared with the club's teamGroupTID, so both must come from the same id
// range. For a deck not bought the method returns early and leaves its counts and finish flag
// alone.
void TeamBuffManager::SetDeckState(TeamDeckInfo& info) const {
    if (!GetActiveTeamDeck(info.teamGroupTID())) {
        info.SetState(IsDeckOpen(info) ? TeamBuff::DeckState::Open : TeamBuff::DeckState::Lock);
        return;
    }
    info.SetState(TeamBuff::DeckState::Possible);
    const TeamBuff::TermsInfo club = TeamBuff::MakeTermsInfo(info.teamGroupTID(), 0, 0, 0);
    info.SetCompleteCount(static_cast<int>(GetTeamBuffBaseList(club, BuffState::Complete).size()));
    const BuffList developing = GetTeamBuffBaseList(club, BuffState::Progress);
    info.SetFinish(std::any_of(developing.begin(), developing.end(),
                               [](const std::shared_ptr<TeamBuffBase>& buff) { return buff->timer().isExpire(); }));
    // Expired developments still count as in progress until their state changes: three developing
    // buffs, one of them expired, give a count of 3 and a set finish flag.
    info.SetProgressCount(static_cast<int>(developing.size()));
}

bool TeamBuffManager::IsDeckOpen(const TeamDeckInfo& info) const {
    switch (info.openType()) {
        // With an openValue of 2, the deck opens once two deck ids have been added.
        case TeamBuff::DeckOpenType::OpenCount: return GetActiveTeamDeckCount() >= info.openValue();
        case TeamBuff::DeckOpenType::Level: return UserInfo::accountLevel() >= info.openValue();
        // An open type not handled here keeps the deck locked.
        default: return false;
    }
}

// The pointer leads into lstDeckInfo and does not survive a rebuild by SetDeckInfoList.
TeamDeckInfo* TeamBuffManager::GetTeamDeck(int teamGroupTID) {
    for (TeamDeckInfo& info : lstDeckInfo)
        if (info.teamGroupTID() == teamGroupTID) return &info;
    return nullptr;
}

int TeamBuffManager::GetRatingByTeam() const {
    int sum = 0;
    for (const auto& buff : lstBuffBase)
        if (buff->isComplete() && buff->buffData()) sum += buff->buffData()->TRating;
    return sum;
}
