#pragma once

#include "base/EnumNames.h"
#include "club/roster/Roster.h"

#include <memory>
#include <string>
#include <vector>

class CardManager;
class PlayerBase;
struct TeamBuffData;
struct TeamBuffEffectData;

namespace TeamBuff {

VESK_ENUM(SortType, int, (RatingDesc, 0), (RatingAsc, 1), (CardKindDesc, 2), (CardKindAsc, 3), (Max, 4))
VESK_ENUM(FilterType, int, (All, 0), (Pitcher, 1), (Batter, 2), (Year, 3), (Max, 4))

// The client-side rules of team buffs: whether an equipped buff is active in a roster, which
// cards its effects reach and how they are added into the cards' TeamBuff category, equip
// conflicts, previews, and the orders and names of the buff lists. Rows come from TeamBuffTBL
// for ids of 1 or more; lower ids mean no row.
class Utility {
public:
    using CardList = std::vector<std::shared_ptr<PlayerBase>>;
    using SlotList = std::vector<Roster::TeamBuffSlotInfo>;

    static CardManager& cardMgr();

    // Null for an id below 1 or without a row.
    static const TeamBuffData* FindTeamBuff(int buffTID);
    // Empty without a card-kind row.
    static std::string GetTeamBuffBGName(int teamID, int cardKind);
    // 1 for 1, 2 for 2, 0 below 1001, 3 from 1001.
    static int GetBuffGroupType(int groupID);

    // True when the row or the card is missing.
    static bool IsEnableAtPlayer(int buffTID, const PlayerBase* card);
    static bool IsEnableAtPlayer(const TeamBuffData* row, const PlayerBase* card);
    // Whether at least conditionValue of the cards match the row; false without a row.
    static bool IsEnableAtLineup(int buffTID, const CardList& cards);
    static bool IsEnableAtLineup(const TeamBuffData* row, const CardList& cards);
    // Over the roster's cards of the collection; a roster without cards is logged and false.
    static bool IsEnableAtRoster(int buffTID, int rosterNo);
    static bool IsEnableAtRoster(const TeamBuffData* row, int rosterNo);
    static bool IsEnableEffect(const TeamBuffEffectData* effect, const PlayerBase* card);

    // Clears and recomputes the TeamBuff category of every card of the roster from its open,
    // equipped slots whose buffs are active. False, changing nothing, without cards or slots.
    static bool ApplyTeamBuff(const SlotList* slots, int rosterNo);
    // Adds one buff's reaching effects to one card, clearing nothing.
    static void ApplyTeamBuff(int buffTID, PlayerBase* card);

    // Whether the buff may go into the slot: no other equipped slot may hold a buff whose terms
    // the candidate's cover. A candidate without a row conflicts with nothing.
    static bool IsEnableEquipList(const Roster* roster, int buffTID, int slotIndex);
    // Whether the buff would be active if the card took its lineup place in the roster.
    static bool PreviewTeamBuff(int buffTID, int rosterNo, const std::shared_ptr<PlayerBase>& card);

    // A negative result puts the left row first.
    static int CompareMultiByTeamRatingDesc(const TeamBuffData& l, const TeamBuffData& r);
    static int CompareMultiByTeamRatingAsc(const TeamBuffData& l, const TeamBuffData& r);
    static int CompareMultiByPlayerKindDesc(const TeamBuffData& l, const TeamBuffData& r);
    static int CompareMultiByPlayerKindAsc(const TeamBuffData& l, const TeamBuffData& r);
    static int CompareByTeamRatingDesc(const TeamBuffData& l, const TeamBuffData& r);
    static int CompareByTeamRatingAsc(const TeamBuffData& l, const TeamBuffData& r);
    static int CompareByPlayerKindDesc(const TeamBuffData& l, const TeamBuffData& r);
    static int CompareByPlayerKindAsc(const TeamBuffData& l, const TeamBuffData& r);
    static int CompareByTeamBuffTID(const TeamBuffData& l, const TeamBuffData& r);

    // String ids of the list controls; 0 outside the four members.
    static int GetTeamBuffSortName(SortType type) { return GetTeamBuffSortName(static_cast<int>(type)); }
    static int GetTeamBuffSortName(int type);
    static int GetTeamBuffFilterName(FilterType type) { return GetTeamBuffFilterName(static_cast<int>(type)); }
    static int GetTeamBuffFilterName(int type);

private:
    // The roster's cards of the collection, or none (logged) when it has none.
    static bool RosterCards(int rosterNo, CardList& cards);
    static void AddEffects(const TeamBuffData& row, PlayerBase& card);
};

}  // namespace TeamBuff
