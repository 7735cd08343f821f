#pragma once

#include "base/EnumNames.h"
#include "base/OrderedMap.h"

#include <memory>
#include <vector>

class PlayerBase;
struct PlayerData;

namespace Joker {

VESK_ENUM(PositionType, int, (All, -1), (Pitcher, 1), (Batter, 2))
VESK_ENUM(FilterType, int, (Team, 0), (Year, 1), (Position, 2))
VESK_ENUM(SortType, int, (Rating, 0), (Team, 1), (Year, 2), (Position, 3), (Hand, 4), (Name, 5))

// What a joker may be exchanged for: a card kind, a club, a year and a side; -1 means any.
class TermsInfo {
public:
    // Only SP, RP and CP rows count as pitchers here.
    bool IsSatisfy(const PlayerData& row) const;
    // Club, year and side back to any; the card kind stays.
    void Clear();
    void SetCardKind(int value) { cardKind = value; }
    void SetTeamGroupTID(int value) { teamGroupTID = value; }
    void SetYear(int value) { year = value; }
    void SetPosition(int value) { position = value; }

    int cardKind = -1;
    int teamGroupTID = -1;
    int year = -1;
    int position = -1;  // a PositionType
};

// The joker screen's candidates and the filter values it offers. The filter lists only grow over
// the screen's life; the candidate cards are new each call and belong to no collection.
class SetInfo {
public:
    using CardList = std::vector<std::shared_ptr<PlayerBase>>;

    // New cards of every row that meets the terms and that the user does not own, best rating
    // first; every row, met or not, adds its values to the filter lists.
    CardList GetPlayerList(const TermsInfo& terms);
    void AddFilters(const PlayerData& row);
    void SortFilterNames();

    static const OrderedMap<int, PlayerData>& dicData();

    std::vector<int> lstTeamGroupTID;
    std::vector<int> lstYear;
    std::vector<int> lstPosition;
};

}  // namespace Joker
