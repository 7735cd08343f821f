#pragma once

#include "base/Singleton.h"
#include "club/teambuff/TeamBuffBase.h"
#include "club/teambuff/TeamDeckInfo.h"
#include "tables/progression/TermsInfo.h"

#include <memory>
#include <vector>

// Every team buff the server has reported this login, the bought decks and their records, and
// the development-time reduction that completed team upgrades grant. The owned buffs are
// shared with the lists handed to the buff screens.
class TeamBuffManager : public Singleton<TeamBuffManager> {
public:
    using BuffList = std::vector<std::shared_ptr<TeamBuffBase>>;

    void Initialize();
    // Clear; the lists are made anew by the next Initialize.
    void Destroy();
    // Owned buffs and bought decks go; deck records and the reduction stay.
    void Clear();

    // The owned buff, else a new one in state None when the id has a row; null without a row.
    TeamBuffBase* AddBuff(int buffTID);
    // One server report; the levels below it in its chain become owned and Complete.
    TeamBuffBase* AddBuff(int buffTID, TeamBuff::BuffState state, int remainSeconds);
    TeamBuffBase* GetTeamBuffBase(int buffTID) const;
    void SetComplete(int buffTID);
    // Progress with the row's unreduced time.
    void SetProgress(int buffTID);

    // Owned buffs whose row terms fall under `terms`, in the order first reported.
    BuffList GetTeamBuffBaseList(const TeamBuff::Terms& terms) const;
    BuffList GetTeamBuffBaseList(const TeamBuff::Terms& terms, TeamBuff::BuffState state) const;
    BuffList GetTeamBuffBaseList(TeamBuff::BuffState state) const;

    // No check for repeats: an id reported twice counts twice.
    void AddDeck(int deckID) { lstActiveDeckID.push_back(deckID); }
    bool GetActiveTeamDeck(int deckID) const;
    int GetActiveTeamDeckCount() const { return static_cast<int>(lstActiveDeckID.size()); }

    // Rebuilds the records from the deck rows; without rows the old records stay.
    void SetDeckInfoList();
    void SetDeckState();
    void SetDeckState(TeamDeckInfo& info) const;
    bool IsDeckOpen(const TeamDeckInfo& info) const;
    TeamDeckInfo* GetTeamDeck(int teamGroupTID);

    void AddTimeReducePer(float reducePer) { timeReducePer += reducePer; }
    // TRating summed over the complete buffs of every club, equipped or not.
    int GetRatingByTeam() const;

    BuffList lstBuffBase;
    std::vector<int> lstActiveDeckID;
    std::vector<TeamDeckInfo> lstDeckInfo;
    float timeReducePer = 0.0f;

protected:
    TeamBuffManager() = default;
};
