/*
 * Keeps two lists of shared card handles: originDatas, the collection as last fetched, and
 * lstCustomPlayers, the part on show. A filter setter stores its value and calls SetCustomPlayers,
 * which cuts the shown list anew from originDatas and sorts it by the current key and direction.
 * SetSortType only reorders the shown list. Changes in the collection appear after ResetCardData,
 * which drops filtering and order from the shown list until SetCustomPlayers runs again.
 */
#include "club/roster/PlayerInvenSetInfo.h"

#include "club/account/UserInfo.h"
#include "club/card/CardListUtility.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"

#include <algorithm>

namespace PlayerInven {

namespace {

using Cards = Manage::CardListUtility;

}  // namespace

SetInfo::SetInfo() {
    InitListSort();
    ResetCardData();
}

void SetInfo::InitListSort() {
    using Sort = ListSort<CardPtr>;
    // Pairs a key with the card id, so that cards equal in the key still get a fixed order.
    const auto chain = [](Sort::onSort key) { return Sort{std::move(key), &Cards::CompareByUniqueID}; };
    dicSort.clear();
    dicSort.emplace(SortType::Rating, chain(&Sort::CompareByRating_Sum<CardPtr>));
    dicSort.emplace(SortType::Kind, chain(&Cards::CompareByCardKind));
    dicSort.emplace(SortType::Team, chain(&Cards::CompareByTeam));
    dicSort.emplace(SortType::Level, chain(&Cards::CompareByLevel));
    dicSort.emplace(SortType::Year, chain(&Cards::CompareByYear));
    dicSort.emplace(SortType::Position, chain(&Cards::CompareByMainPosition));
    dicSort.emplace(SortType::Name, chain(&Cards::CompareByName));
    dicSort.emplace(SortType::Roster, chain(&Cards::CompareByRoster));
    dicSort.emplace(SortType::Lock, chain(&Cards::CompareByLocked));
}

void SetInfo::ResetCardData() {
    originDatas = CardManager::Inst().GetPlayers().cards;
    lstCustomPlayers = originDatas;
}

void SetInfo::Reset() {
    sortType = SortType::None;
    isReverse = false;
    filterInfo.Reset();
}

void SetInfo::SetFilter_Team(TeamFilterType type) {
    filterInfo.team = type;
    SetCustomPlayers();
}

void SetInfo::SetFilter_Kind(int kind) {
    filterInfo.kind = kind;
    SetCustomPlayers();
}

void SetInfo::SetFilter_Pos(PositionFilterType type) {
    filterInfo.pos = type;
    SetCustomPlayers();
}

void SetInfo::SetCustomPlayers() {
    // Starts from originDatas, not from the shown list, so that loosening a filter brings back the
    // cards it had hidden.
    lstCustomPlayers = GetFilterList(&originDatas);
    Sort(sortType, isReverse);
}

SetInfo::CardList SetInfo::GetFilterList(const CardList* lstPlayers) const {
    CardList out;
    if (!lstPlayers) return out;
    // Cards keep their order from the input and must pass all three filters. Empty handles are
    // dropped, and a null list gives an empty result.
    for (const CardPtr& card : *lstPlayers) {
        if (card && IsEqualsTeam(*card) && IsEqualsKind(*card) && IsEqualsPos(*card)) out.push_back(card);
    }
    return out;
}

bool SetInfo::IsEqualsTeam(const PlayerBase& card) const {
    // The filter's number is compared directly with the card's team group id, so the enum values
    // have to match those ids.
    return filterInfo.team == TeamFilterType::None || card.teamGroupTID() == static_cast<int>(filterInfo.team);
}

bool SetInfo::IsEqualsKind(const PlayerBase& card) const {
    return filterInfo.kind == 0 || static_cast<int>(card.cardKind()) == filterInfo.kind;
}

bool SetInfo::IsEqualsPos(const PlayerBase& card) const {
    switch (filterInfo.pos) {
        case PositionFilterType::Batter: return !card.isPitcher();
        case PositionFilterType::Pitcher: return card.isPitcher();
        default: return true;
    }
}

void SetInfo::Sort(SortType type, bool reverse) {
    if (type == SortType::None) {
        std::stable_sort(lstCustomPlayers.begin(), lstCustomPlayers.end(), Cards::Less(&Cards::CompareByCreateData));
    } else if (type == SortType::Rating) {
        SortByRating();
    } else if (auto it = dicSort.find(type); it != dicSort.end()) {
        std::stable_sort(lstCustomPlayers.begin(), lstCustomPlayers.end(), it->second.AsLess());
    }
    // The flag works the other way round from its name: the list is turned over when reverse is
    // false. Ratings 70, 90, 80 are sorted to 90, 80, 70 and shown as 70, 80, 90, or as 90, 80, 70
    // with reverse set. The tie-break by card id turns over as well.
    if (!reverse) std::reverse(lstCustomPlayers.begin(), lstCustomPlayers.end());
}

void SetInfo::SortByRating() {
    // A rating sums every status layer of the card: work it out once per card, not in each of
    // the sort's comparisons. The order is the chain's: higher first, empty handles last, then
    // the card id.
    struct Keyed {
        CardPtr card;
        int rating = 0;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(lstCustomPlayers.size());
    for (CardPtr& card : lstCustomPlayers) {
        // Must be read before the next line moves the handle out of the list.
        const int rating = card ? card->GetRating() : 0;
        keyed.push_back({std::move(card), rating});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& l, const Keyed& r) {
        // Two empty handles compare as equal, which keeps this a valid ordering for the sort; it
        // also guards the id comparison below from empty handles.
        if (!l.card || !r.card) return l.card && !r.card;
        if (l.rating != r.rating) return l.rating > r.rating;
        return Cards::CompareByUniqueID(l.card, r.card) < 0;
    });
    for (size_t i = 0; i < keyed.size(); ++i) lstCustomPlayers[i] = std::move(keyed[i].card);
}

void SetInfo::SetSortType(SortType type) {
    if (type == sortType) {
        // Picking Team three times from another key gives Team with isReverse false, then Team
        // with it true, then None with it false. The old flag is saved first because the flip
        // would otherwise hide which step this is.
        const bool wasReverse = isReverse;
        isReverse = !isReverse;
        if (wasReverse) {
            sortType = SortType::None;
            type = SortType::None;
        }
    } else {
        sortType = type;
        isReverse = false;
    }
    Sort(type, isReverse);
}

int SetInfo::maxInvenCount() { return CardManager::Inst().maxPlayerInvenCount; }

UserInfo& SetInfo::userInfo() { return UserInfo::Inst(); }

}  // namespace PlayerInven
