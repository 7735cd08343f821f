#pragma once

#include "base/EnumNames.h"
#include "base/values/ListSort.h"

#include <map>
#include <memory>
#include <vector>

class PlayerBase;
class UserInfo;

namespace PlayerInven {

VESK_ENUM(TeamFilterType, int, (None, 0), (Corvane, 1), (Ostra, 2), (Tessory, 3), (Mirell, 4), (Max, 5))
VESK_ENUM(PositionFilterType, int, (None, 0), (Pitcher, 1), (Batter, 2), (Max, 3))
VESK_ENUM(SortType, int, (None, 0), (Rating, 1), (Kind, 2), (Team, 3), (Level, 4), (Year, 5), (Position, 6), (Name, 7),
          (Roster, 8), (Lock, 9), (Max, 10))
VESK_ENUM(FilterType, int, (None, 0), (PlayerType, 1), (TeamType, 2), (PositionType, 3), (Max, 4))

// The card inventory's filters: a card kind (0 all), a club (its team group id) and a side.
struct FilterInfo {
    void Reset() { *this = FilterInfo(); }

    int kind = 0;
    TeamFilterType team = TeamFilterType::None;
    PositionFilterType pos = PositionFilterType::None;
};

// What the card inventory shows: the collection's cards cut by the filters and sorted by one of
// nine keys, each with the card id as tie-break. A key shows in the reverse of its comparison's
// order by default. Lives with the inventory screen; the cards are shared with the collection.
class SetInfo {
public:
    using CardPtr = std::shared_ptr<PlayerBase>;
    using CardList = std::vector<CardPtr>;

    SetInfo();

    void ResetCardData();
    // Sort and filters back to their defaults; the lists stay as they are.
    void Reset();
    void SetFilter_Team(TeamFilterType type);
    void SetFilter_Kind(int kind);
    void SetFilter_Pos(PositionFilterType type);
    void SetCustomPlayers();
    CardList GetFilterList(const CardList* lstPlayers) const;
    bool IsEqualsTeam(const PlayerBase& card) const;
    bool IsEqualsKind(const PlayerBase& card) const;
    bool IsEqualsPos(const PlayerBase& card) const;
    void Sort(SortType type, bool reverse);
    // The same key again flips the direction; a third time goes back to creation order.
    void SetSortType(SortType type);

    int currInvenCount() const { return static_cast<int>(originDatas.size()); }
    int filterCount() const { return static_cast<int>(lstCustomPlayers.size()); }
    static int maxInvenCount();
    static UserInfo& userInfo();

    std::map<SortType, ListSort<CardPtr>> dicSort;
    CardList originDatas;
    CardList lstCustomPlayers;
    FilterInfo filterInfo;
    SortType sortType = SortType::None;
    bool isReverse = false;

private:
    void InitListSort();
    void SortByRating();
};

}  // namespace PlayerInven
