/*
 * Fills a lineup from a pool of cards, and separately orders a chosen nine or pitching staff.
 * AllOptimize builds an empty list from the slots, then places batters and after them pitchers,
 * giving up if either step fails. Candidates are filtered, sorted best first and mostly handed to
 * Walk, which places the first whose playerNO is unused; a placed card leaves the pool and its
 * number joins playerUniqueIds. Batters and pitchers each get their own optimizer, so those
 * numbers are tracked apart. The two order functions use none of this state.
 */
#include "club/roster/LineupOptimizer.h"

#include "club/card/CardListUtility.h"
#include "club/card/PlayerBase.h"
#include "club/roster/LineupSlotUtility.h"

#include <algorithm>
#include <array>

namespace {

using CardPtr = std::shared_ptr<PlayerBase>;
using CardList = LineupOptimizer::CardList;
using Cards = Manage::CardListUtility;

// Lineup indexes run 0 to 8 for the starting nine, 9 to 13 for the bench and 14 to 25 for
// pitchers; the ranges must stay adjacent and match the order of the slots passed in.
constexpr int MainBatterCount = 9;
constexpr int FirstBenchIndex = 9;
constexpr int LastBatterIndex = 13;
constexpr int FirstPitcherIndex = 14;
constexpr int LastPitcherIndex = 25;

constexpr std::array<PlayerPosition, 8> FieldPositions = {PlayerPosition::C,  PlayerPosition::FB, PlayerPosition::SB,
                                                          PlayerPosition::TB, PlayerPosition::SS, PlayerPosition::LF,
                                                          PlayerPosition::CF, PlayerPosition::RF};

// The main position each of the twelve pitcher slots wants.
PlayerPosition WantedPitcher(int i) {
    if (i < 5) return PlayerPosition::SP;
    return i < 11 ? PlayerPosition::RP : PlayerPosition::CP;
}

// Compare is three-way: a negative result puts the left element first. Ties keep their earlier
// order.
template <class T, class Compare>
void SortBy(std::vector<T>& list, Compare compare) {
    std::stable_sort(list.begin(), list.end(), [&](const T& l, const T& r) { return compare(l, r) < 0; });
}

// Compares pointers, so another card of the same player stays in the pool. A card that is not
// there is no error.
void RemoveFromPool(CardList& pool, const CardPtr& card) {
    auto it = std::find(pool.begin(), pool.end(), card);
    if (it != pool.end()) pool.erase(it);
}

CardList NonPitchers(const CardList& cards) {
    CardList out;
    for (const CardPtr& card : cards) {
        if (card && !card->isPitcher()) out.push_back(card);
    }
    return out;
}

CardList Pitchers(const CardList& cards) {
    CardList out;
    for (const CardPtr& card : cards) {
        if (card && card->isPitcher()) out.push_back(card);
    }
    return out;
}

int Stat(const OptimizerData& d, PlayerStat stat) { return d.playerBase->GetStat(stat); }

// An entry without a card goes last; otherwise the higher value first.
template <class Value>
int HigherFirst(const OptimizerData& l, const OptimizerData& r, Value value) {
    if (!l.playerBase || !r.playerBase) return l.playerBase ? -1 : (r.playerBase ? 1 : 0);
    const int a = value(l);
    const int b = value(r);
    return a > b ? -1 : (a < b ? 1 : 0);
}

}  // namespace

int LineupOptimizerData::playerTID() const { return playerBase ? playerBase->playerTID() : 0; }

int OptimizerData::uniqueId() const { return playerBase ? playerBase->uniqueID() : 0; }

// Takes over the slots' index, position and open flag but no card, so every place starts empty.
LineupOptimizerList::LineupOptimizerList(const std::vector<Roster::PlayerLineupInfo>& lineupPlayers) {
    optimizerDatas.reserve(lineupPlayers.size());
    for (const Roster::PlayerLineupInfo& slot : lineupPlayers) {
        LineupOptimizerData data;
        data.index = slot.index;
        data.position = slot.position;
        data.isOpen = slot.isOpen;
        optimizerDatas.push_back(std::move(data));
    }
}

void LineupOptimizerList::Add(PlayerPosition position, std::shared_ptr<PlayerBase> player) {
    if (LineupOptimizerData* data = GetData(position)) data->playerBase = std::move(player);
}

void LineupOptimizerList::Add(int index, std::shared_ptr<PlayerBase> player) {
    if (LineupOptimizerData* data = GetData(index)) data->Add(std::move(player), Manage::LineupSlotUtility::GetPlayerPosition(index));
}

// The first entry with the position wins. In this code it serves the field positions and DH; bench
// and pitcher places are reached by index.
LineupOptimizerData* LineupOptimizerList::GetData(PlayerPosition position) {
    for (LineupOptimizerData& data : optimizerDatas) {
        if (data.position == position) return &data;
    }
    return nullptr;
}

// The index is the place in optimizerDatas, not the entry's own index field, so the slots must
// arrive in lineup order.
LineupOptimizerData* LineupOptimizerList::GetData(int index) {
    if (index < 0 || index >= static_cast<int>(optimizerDatas.size())) return nullptr;
    return &optimizerDatas[static_cast<std::size_t>(index)];
}

// Matches by playerTID and playerNO among open entries, not by pointer, and returns the first
// match.
LineupOptimizerData* LineupOptimizerList::GetData(const PlayerBase* player) {
    if (!player) return nullptr;
    for (LineupOptimizerData& data : optimizerDatas) {
        if (data.isOpen && data.playerBase && data.playerBase->playerTID() == player->playerTID() &&
            data.playerBase->playerNO() == player->playerNO())
            return &data;
    }
    return nullptr;
}

bool LineupOptimizerList::GetIsValid(PlayerPosition position) {
    const LineupOptimizerData* data = GetData(position);
    return data && data->isValid();
}

bool LineupOptimizerList::GetIsValid(int index) {
    const LineupOptimizerData* data = GetData(index);
    return data && data->isValid();
}

bool LineupOptimizerList::GetIsOpen(int index) {
    const LineupOptimizerData* data = GetData(index);
    return data && data->isOpen;
}

int LineupOptimizerList::GetOpenCount(bool isPitcher) const {
    const int first = isPitcher ? FirstPitcherIndex : 0;
    const int last = isPitcher ? LastPitcherIndex : LastBatterIndex;
    int count = 0;
    for (int i = first; i <= last && i < static_cast<int>(optimizerDatas.size()); ++i) {
        if (optimizerDatas[static_cast<std::size_t>(i)].isOpen) ++count;
    }
    return count;
}

// With 12 open batter slots this gives 3; fewer than nine open slots give 0 rather than a negative
// count.
int LineupOptimizerList::GetOpenSubBatterCount() const { return std::max(0, GetOpenCount(false) - MainBatterCount); }

bool LineupOptimizerList::GetIsValidMainBatters() const {
    if (static_cast<int>(optimizerDatas.size()) < MainBatterCount) return false;
    for (int i = 0; i < MainBatterCount; ++i) {
        if (!optimizerDatas[static_cast<std::size_t>(i)].isValid()) return false;
    }
    return true;
}

// Open slots left empty do not fail the check, so a user short of pitchers still gets a lineup;
// more filled slots than open ones do.
bool LineupOptimizerList::GetIsValidPitchers() const {
    int filled = 0;
    for (int i = FirstPitcherIndex; i <= LastPitcherIndex && i < static_cast<int>(optimizerDatas.size()); ++i) {
        if (optimizerDatas[static_cast<std::size_t>(i)].isValid()) ++filled;
    }
    return filled <= GetOpenCount(true);
}

LineupOptimizerList::CardList LineupOptimizerList::GetBatters() const {
    CardList cards;
    for (int i = 0; i < MainBatterCount && i < static_cast<int>(optimizerDatas.size()); ++i) {
        const LineupOptimizerData& data = optimizerDatas[static_cast<std::size_t>(i)];
        if (data.isOpen && data.playerBase) cards.push_back(data.playerBase);
    }
    return cards;
}

// A failure in either half drops the whole list, so the caller gets a complete result or nullopt,
// never a half-filled lineup.
std::optional<std::vector<LineupOptimizerData>> LineupOptimizer::AllOptimize(
    const CardList& baseList, const std::vector<Roster::PlayerLineupInfo>& lineupPlayers) {
    LineupOptimizerList list(lineupPlayers);
    if (!BatterOptimize(baseList, list)) return std::nullopt;
    if (!PitcherOptimize(baseList, list)) return std::nullopt;
    return std::move(list.optimizerDatas);
}

bool LineupOptimizer::BatterOptimize(const CardList& baseList, LineupOptimizerList& lineupList) {
    CardList pool = NonPitchers(baseList);
    // One optimizer and one pool serve both steps, so the bench skips players already among the
    // starting nine.
    LineupOptimizer optimizer;
    if (!optimizer.MainBatterOptimize(pool, lineupList)) return false;
    return optimizer.SubBatterOptimize(pool, lineupList);
}

// Runs from the strictest choice to the loosest: sole specialists, contested specialists, then any
// able card through FillBatters. If a starting place is still empty, one repair and one more fill
// are tried before giving up.
bool LineupOptimizer::MainBatterOptimize(CardList& pool, LineupOptimizerList& list) {
    // Sole specialists: a position only one card has as its main position goes to that card.
    for (PlayerPosition pos : FieldPositions) {
        const CardList candidates = FilterByPosition(pool, pos);
        // One player may have cards with different main positions. Placing sole specialists first
        // lets such a card claim his playerNO before a contested position uses it up. The size
        // counts cards, so two cards of one player are left to the next pass.
        if (candidates.size() == 1 && !IsUsed(*candidates.front())) {
            PlaceAtPosition(pool, list, candidates.front(), static_cast<int>(pos));
        }
    }
    // Specialists, best first.
    for (PlayerPosition pos : FieldPositions) {
        if (list.GetIsValid(pos)) continue;
        CardList candidates = FilterByPosition(pool, pos);
        if (candidates.empty()) continue;
        SortBy(candidates, CompareForBatterPosition);
        Walk(candidates, pool, list, &LineupOptimizer::PlaceAtPosition, static_cast<int>(pos));
    }
    // A sole remaining batter is the designated hitter.
    if (pool.size() == 1 && !IsUsed(*pool.front())) {
        PlaceAtPosition(pool, list, pool.front(), static_cast<int>(PlayerPosition::DH));
    }
    FillBatters(pool, list);
    if (!list.GetIsValidMainBatters()) {
        RepairOnce(pool, list);
        FillBatters(pool, list);
    }
    return list.GetIsValidMainBatters();
}

// Offers each empty field position to the cards with a positive stat for it, then fills DH. DH
// comes last because any batter can take it, and filling it earlier could use up a card a field
// position needs. Places already filled are skipped, so it can run again after RepairOnce.
void LineupOptimizer::FillBatters(CardList& pool, LineupOptimizerList& list) {
    for (PlayerPosition pos : FieldPositions) {
        if (list.GetIsValid(pos)) continue;
        CardList candidates = FilterByAvailablePosition(pool, pos);
        if (candidates.empty()) continue;
        SortBy(candidates, CompareForBatterPosition);
        Walk(candidates, pool, list, &LineupOptimizer::PlaceAtPosition, static_cast<int>(pos));
    }
    // Cards whose main position is DH go first; the second call does nothing if this one filled
    // the place.
    FillDesignatedHitter(FilterByPosition(pool, PlayerPosition::DH), pool, list);
    FillDesignatedHitter(NonPitchers(pool), pool, list);
}

void LineupOptimizer::FillDesignatedHitter(const CardList& candidates, CardList& pool, LineupOptimizerList& list) {
    if (candidates.empty() || list.GetIsValid(PlayerPosition::DH)) return;
    CardList sorted = candidates;
    SortBy(sorted, CompareForBatterPosition);
    // Walks past cards of real players already placed rather than giving up at the first.
    Walk(sorted, pool, list, &LineupOptimizer::PlaceAtPosition, static_cast<int>(PlayerPosition::DH));
}

// Takes the first empty field position that an already placed batter can play and moves the best
// such batter there. If SS is empty and the card at SB has a positive SS stat, it moves to SS and
// the following FillBatters looks for a new SB. Positions nobody placed can play are passed over,
// and at most one card moves per call.
void LineupOptimizer::RepairOnce(CardList& pool, LineupOptimizerList& list) {
    for (PlayerPosition pos : FieldPositions) {
        if (list.GetIsValid(pos)) continue;
        CardList able;
        for (const CardPtr& card : list.GetBatters()) {
            if (card->GetPositionStat(pos) > 0) able.push_back(card);
        }
        if (able.empty()) continue;
        SortBy(able, CompareForBatterPosition);
        const CardPtr moved = able.front();
        // The old place must be cleared before the card is added to the new one: with the card in
        // both, this lookup could return the new place and empty that instead.
        if (LineupOptimizerData* from = list.GetData(moved.get())) {
            // Back in the pool so the emptied place can be refilled; its real player stays used.
            pool.push_back(moved);
            from->playerBase.reset();
        }
        // Added directly rather than through PlaceAtPosition, as the playerNO was recorded when
        // the card was first placed.
        list.Add(pos, moved);
        return;
    }
}

// Gives each bench place the best card left whose player is not yet used. Places are filled from
// index 9 without a look at their open flag: a count of 3 fills 9, 10 and 11, so bench slots are
// taken to open in order.
bool LineupOptimizer::SubBatterOptimize(CardList& pool, LineupOptimizerList& list) {
    // Nothing left for the bench is no failure: the starting nine stand.
    if (pool.empty()) return true;
    SortBy(pool, CompareForBatterPosition);
    for (int i = 0; i < list.openSubBatterCount(); ++i) {
        while (!pool.empty()) {
            const CardPtr card = pool.front();
            pool.erase(pool.begin());
            // The card is already out of the pool here, so a second card of a placed player is
            // dropped and the same place tries the next one.
            if (IsUsed(*card)) continue;
            playerUniqueIds.push_back(card->playerNO());
            list.Add(FirstBenchIndex + i, card);
            break;
        }
    }
    return true;
}

// Fills the open pitcher slots in three passes: cards whose main position is the wanted one, cards
// with a positive stat for it, then any pitcher left. Each pass covers all slots before the next
// begins, so a slot early in the order cannot take a substitute that a later slot wants as its
// specialist.
bool LineupOptimizer::PitcherOptimize(const CardList& baseList, LineupOptimizerList& list) {
    CardList pool = Pitchers(baseList);
    LineupOptimizer optimizer;
    constexpr int slotCount = LastPitcherIndex - FirstPitcherIndex + 1;
    for (int i = 0; i < slotCount; ++i) {
        const int index = FirstPitcherIndex + i;
        if (!list.GetIsOpen(index)) continue;
        CardList candidates = FilterByPosition(pool, WantedPitcher(i));
        // The lambda selects the card overload; the bare name CompareForPitcher is overloaded and
        // could not be deduced as a template argument.
        SortBy(candidates, [](const CardPtr& l, const CardPtr& r) { return CompareForPitcher(l, r); });
        optimizer.Walk(candidates, pool, list, &LineupOptimizer::PlaceAtIndex, index);
    }
    for (int i = 0; i < slotCount; ++i) {
        const int index = FirstPitcherIndex + i;
        if (!list.GetIsOpen(index) || list.GetIsValid(index)) continue;
        CardList candidates = FilterByAvailablePosition(pool, WantedPitcher(i));
        SortBy(candidates, [](const CardPtr& l, const CardPtr& r) { return CompareForPitcher(l, r); });
        optimizer.Walk(candidates, pool, list, &LineupOptimizer::PlaceAtIndex, index);
    }
    for (int i = 0; i < slotCount; ++i) {
        const int index = FirstPitcherIndex + i;
        if (!list.GetIsOpen(index) || list.GetIsValid(index)) continue;
        SortBy(pool, [](const CardPtr& l, const CardPtr& r) { return CompareForPitcher(l, r); });
        // A copy is needed because Walk erases from the pool while it iterates over the
        // candidates.
        const CardList candidates = pool;
        optimizer.Walk(candidates, pool, list, &LineupOptimizer::PlaceAtIndex, index);
    }
    return list.GetIsValidPitchers();
}

// Compares playerNO, so two different cards of one player count as the same player and cannot both
// be placed by one optimizer.
bool LineupOptimizer::IsUsed(const PlayerBase& card) const {
    return std::find(playerUniqueIds.begin(), playerUniqueIds.end(), card.playerNO()) != playerUniqueIds.end();
}

// Has the same signature as PlaceAtIndex so that Walk can take either as its PlaceFn; that is why
// the position travels as an int.
void LineupOptimizer::PlaceAtPosition(CardList& pool, LineupOptimizerList& list, const CardPtr& card, int position) {
    const CardPtr keep = card;  // the reference may point into the pool
    playerUniqueIds.push_back(keep->playerNO());
    list.Add(static_cast<PlayerPosition>(position), keep);
    RemoveFromPool(pool, keep);
}

void LineupOptimizer::PlaceAtIndex(CardList& pool, LineupOptimizerList& list, const CardPtr& card, int index) {
    const CardPtr keep = card;
    playerUniqueIds.push_back(keep->playerNO());
    list.Add(index, keep);
    RemoveFromPool(pool, keep);
}

// Places the first candidate whose player is unused and stops, so the list must be sorted best
// first and must not be the pool itself. Used candidates met on the way leave the pool, since none
// of their cards can be placed any more; later ones are not touched. If all are used, the target
// stays empty.
void LineupOptimizer::Walk(const CardList& candidates, CardList& pool, LineupOptimizerList& list, PlaceFn place,
                           int target) {
    for (const CardPtr& candidate : candidates) {
        if (IsUsed(*candidate)) {
            RemoveFromPool(pool, candidate);
            continue;
        }
        (this->*place)(pool, list, candidate, target);
        return;
    }
}

LineupOptimizer::CardList LineupOptimizer::FilterByPosition(const CardList& baseList, PlayerPosition position) {
    CardList out;
    for (const CardPtr& card : baseList) {
        if (card && card->mainPosition() == position) out.push_back(card);
    }
    return out;
}

// A positive stat makes a card able to play the position, whatever its main one. DH accepts every
// batter and Max nobody.
LineupOptimizer::CardList LineupOptimizer::FilterByAvailablePosition(const CardList& baseList, PlayerPosition position) {
    if (position == PlayerPosition::DH) return NonPitchers(baseList);
    CardList out;
    if (position == PlayerPosition::Max) return out;
    for (const CardPtr& card : baseList) {
        if (card && card->GetPositionStat(position) > 0) out.push_back(card);
    }
    return out;
}

int LineupOptimizer::CompareForBatterPosition(const CardPtr& l, const CardPtr& r) {
    if (!l || !r) return l ? -1 : (r ? 1 : 0);
    return CompareForPitcher(l, r);
}

// Rating decides first, card kind breaks a tie and the card TID breaks what remains, so the choice
// depends as little as possible on pool order.
int LineupOptimizer::CompareForPitcher(const CardPtr& l, const CardPtr& r) {
    if (const int rating = Cards::CompareByRating(l, r); rating != 0) return rating;
    if (const int kind = Cards::CompareByCardKind(l, r); kind != 0) return kind;
    return Cards::CompareByCardTID(l, r);
}

int LineupOptimizer::CompareForPitcher(const OptimizerData& l, const OptimizerData& r) {
    return CompareForPitcher(l.playerBase, r.playerBase);
}

// Power 80 with contact 60 scores 220 and comes before power 60 with contact 80, which scores 200;
// CompareContactX2Power puts the same two the other way round.
int LineupOptimizer::ComparePowerX2Contact(const OptimizerData& l, const OptimizerData& r) {
    return HigherFirst(l, r, [](const OptimizerData& d) {
        return 2 * Stat(d, PlayerStat::B_Power) + Stat(d, PlayerStat::B_Contact);
    });
}

int LineupOptimizer::CompareContactX2Power(const OptimizerData& l, const OptimizerData& r) {
    return HigherFirst(l, r, [](const OptimizerData& d) {
        return 2 * Stat(d, PlayerStat::B_Contact) + Stat(d, PlayerStat::B_Power);
    });
}

int LineupOptimizer::CompareSpeedX2Contact(const OptimizerData& l, const OptimizerData& r) {
    return HigherFirst(l, r, [](const OptimizerData& d) {
        return 2 * Stat(d, PlayerStat::B_Running) + Stat(d, PlayerStat::B_Contact);
    });
}

int LineupOptimizer::ComparePower(const OptimizerData& l, const OptimizerData& r) {
    if (!l.playerBase || !r.playerBase) return l.playerBase ? -1 : (r.playerBase ? 1 : 0);
    return Cards::CompareBatterPower(l.playerBase, r.playerBase);
}

// Ascending lineupIndex; SortBy leaves equal indexes in the order they came.
int LineupOptimizer::CompareForPitcherIndex(const OptimizerData& l, const OptimizerData& r) {
    return l.lineupIndex < r.lineupIndex ? -1 : (l.lineupIndex > r.lineupIndex ? 1 : 0);
}

// Works for exactly nine entries: fewer are refused at once, more leave a remainder after the nine
// picks. On success baseList is overwritten with the new order and a copy is returned; on nullopt
// it is unchanged.
std::optional<std::vector<OptimizerData>> LineupOptimizer::BatterOrderOptimize(std::vector<OptimizerData>& baseList) {
    if (baseList.size() <= 8) return std::nullopt;
    using Compare = int (*)(const OptimizerData&, const OptimizerData&);
    // Cleanup first, then the top of the order, then the rest.
    const std::pair<int, Compare> picks[] = {
        {3, ComparePowerX2Contact}, {2, ComparePowerX2Contact}, {4, ComparePowerX2Contact},
        {0, CompareSpeedX2Contact}, {1, CompareSpeedX2Contact}, {5, ComparePower},
        {6, CompareContactX2Power}, {7, CompareContactX2Power}, {8, CompareContactX2Power},
    };
    std::vector<OptimizerData> remaining = baseList;
    std::vector<std::optional<OptimizerData>> order(9);
    for (const auto& [place, compare] : picks) {
        // Sorted again for each pick because the measure changes. The highest 2 x power + contact
        // goes to place 3, the next two to places 2 and 4; the best 2 x running + contact among
        // the six left then goes to place 0.
        SortBy(remaining, compare);
        OptimizerData taken = remaining.front();
        remaining.erase(remaining.begin());
        taken.lineupIndex = place;
        order[static_cast<std::size_t>(place)] = std::move(taken);
    }
    // Ten entries would leave one here, and the result is refused before baseList is touched.
    if (!remaining.empty()) return std::nullopt;
    baseList.clear();
    // The picks name each place from 0 to 8 once, so every optional holds a value by now.
    for (auto& entry : order) baseList.push_back(std::move(*entry));
    return baseList;
}

// Starters and closers keep their lineupIndex while the five best relievers are given places 5 to
// 9, counted within the staff rather than from lineup index 14. Entries with another position are
// left out.
std::optional<std::vector<OptimizerData>> LineupOptimizer::PitcherOrderOptimize(const std::vector<OptimizerData>& baseList) {
    if (baseList.size() < 11) return std::nullopt;
    std::vector<OptimizerData> result;
    std::vector<OptimizerData> relievers;
    std::vector<OptimizerData> closers;
    for (const OptimizerData& data : baseList) {
        if (data.position == PlayerPosition::SP) result.push_back(data);
        if (data.position == PlayerPosition::RP) relievers.push_back(data);
        if (data.position == PlayerPosition::CP) closers.push_back(data);
    }
    SortBy(result, CompareForPitcherIndex);
    if (relievers.size() < 5) return std::nullopt;
    SortBy(relievers, [](const OptimizerData& l, const OptimizerData& r) { return CompareForPitcher(l, r); });
    // Best to set-up, then the relief groups from the second best down, the third best last.
    const std::pair<int, int> placesByRank[] = {{1, 5}, {3, 6}, {4, 7}, {2, 8}, {0, 9}};
    for (const auto& [rank, place] : placesByRank) {
        // Builds a new entry, so the reliever's earlier index is replaced: the best gets place 9,
        // the second best 5, the third best 8. A sixth reliever and beyond are dropped.
        result.emplace_back(relievers[static_cast<std::size_t>(rank)].playerBase, PlayerPosition::RP, place);
    }
    SortBy(result, CompareForPitcherIndex);
    result.insert(result.end(), closers.begin(), closers.end());
    SortBy(result, CompareForPitcherIndex);
    // Five relievers are fixed, so starters and closers must add up to six. Five starters, six
    // relievers and one closer pass: twelve go in and eleven come out.
    if (result.size() != 11) return std::nullopt;
    return result;
}
