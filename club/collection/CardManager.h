/*
 * Puts one shared card list behind a singleton and adds the inventory numbers to it. Adding,
 * removing and finding cards forward to that list, while the filtered getters pass it a predicate,
 * and for some a roster number, and return a new list. Those lists share the card objects, so a
 * change to a card shows in them although their membership stays fixed. Initialize comes first,
 * since it empties the list and sets both numbers.
 */
#pragma once

#include "base/Singleton.h"
#include "club/collection/PlayerBaseList.h"

#include <memory>
#include <vector>

class PlayerBase;

// The user's card collection, filled by the bulk card load at every login and changed by later
// server answers. Filtered lists are snapshots that do not follow later changes.
class CardManager : public Singleton<CardManager> {
public:
    // Empties the collection and resets the inventory size; true when invenCount is above 0.
    bool Initialize(int invenCount);
    // Leaves maxPlayerInvenCount as it was; the next Initialize resets it.
    void Destroy();

    // Tests the inventory size, not the cards: it can hold while the list is still empty.
    bool isValid() const { return invenCount > 0; }
    // At least the common table's smallest inventory size.
    void SetPlayerInvenMaxCount(int count);
    // Works from the current maximum: with a floor of 200, 300 plus 50 gives 350, and a large
    // negative count stops at 200.
    void AddPlayerInvenCount(int count) { SetPlayerInvenMaxCount(maxPlayerInvenCount + count); }
    void ResetInvenCount(int count);

    // This is the live list, so BuildCard or RemoveCard during a loop over it can invalidate the
    // iterators.
    const std::vector<std::shared_ptr<PlayerBase>>& cards() const { return lstCards.cards; }
    int cardCount() const { return lstCards.cardCount(); }
    std::shared_ptr<PlayerBase> BuildCard(int playerID) { return lstCards.BuildCard(playerID); }
    std::shared_ptr<PlayerBase> RemoveCard(int playerID) { return lstCards.RemoveCard(playerID); }
    std::shared_ptr<PlayerBase> FindCard(int playerID) const { return lstCards.FindCard(playerID); }
    std::shared_ptr<PlayerBase> FindCard2CardID(int playerID) const { return lstCards.FindCard2CardID(playerID); }

    PlayerBaseList GetPlayers() const { return lstCards.GetPlayers(&PlayerBaseList::IsPlayer); }
    PlayerBaseList GetBatters() const { return lstCards.GetPlayers(&PlayerBaseList::IsBatter); }
    PlayerBaseList GetPitchers() const { return lstCards.GetPlayers(&PlayerBaseList::IsPitcher); }
    PlayerBaseList GetRosterPlayers() const { return lstCards.GetPlayers(&PlayerBaseList::IsRosterPlayer); }
    PlayerBaseList GetRosterBatters() const { return lstCards.GetPlayers(&PlayerBaseList::IsRosterBatter); }
    PlayerBaseList GetRosterPitchers() const { return lstCards.GetPlayers(&PlayerBaseList::IsRosterPitcher); }
    PlayerBaseList GetNonRosterPlayers() const { return lstCards.GetPlayers(&PlayerBaseList::IsNonRostetPlayer); }
    PlayerBaseList GetNonRosterBatters() const { return lstCards.GetPlayers(&PlayerBaseList::IsNonRostetBatter); }
    PlayerBaseList GetNonRosterPitchers() const { return lstCards.GetPlayers(&PlayerBaseList::IsNonRostetPitcher); }
    // With the same roster number, the roster and non-roster getters split the collection: each
    // card is in exactly one of the two lists.
    PlayerBaseList GetRosterPlayers(int roster) const { return lstCards.GetPlayers(&PlayerBaseList::IsPlayer, roster, true); }
    PlayerBaseList GetRosterBatters(int roster) const { return lstCards.GetPlayers(&PlayerBaseList::IsBatter, roster, true); }
    PlayerBaseList GetRosterPitchers(int roster) const { return lstCards.GetPlayers(&PlayerBaseList::IsPitcher, roster, true); }
    PlayerBaseList GetNonRosterPlayers(int roster) const { return lstCards.GetPlayers(&PlayerBaseList::IsPlayer, roster, false); }
    PlayerBaseList GetNonRosterBatters(int roster) const { return lstCards.GetPlayers(&PlayerBaseList::IsBatter, roster, false); }
    PlayerBaseList GetNonRosterPitchers(int roster) const { return lstCards.GetPlayers(&PlayerBaseList::IsPitcher, roster, false); }

    // 200 is reserved space, not a limit; the list grows past it.
    PlayerBaseList lstCards{200};
    // Not updated by BuildCard or RemoveCard, so it can differ from cardCount().
    int invenCount = 0;
    int maxPlayerInvenCount = 0;

protected:
    CardManager() = default;
};
