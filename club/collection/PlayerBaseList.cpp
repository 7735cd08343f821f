/*
 * Stores shared cards in a vector and answers lookups and filters by walking it from the front.
 * The filters copy matching pointers into a new list and keep the order. The predicates at the end
 * combine a main-position test with the card's roster test, and are passed in as the filter.
 */
#include "club/collection/PlayerBaseList.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/collection/PlayerFactory.h"
#include "engine/log/Debug.h"

#include <algorithm>

namespace {

// The row is checked before the main position is asked for, and a card without one counts as no
// pitcher.
bool IsPitcherMainPosition(const PlayerBase& card) {
    if (!card.playerData()) return false;
    const PlayerPosition main = card.mainPosition();
    return main == PlayerPosition::P || main == PlayerPosition::SP || main == PlayerPosition::RP ||
           main == PlayerPosition::CP;
}

}  // namespace

// The maximum is taken before the cast, because a negative capacity would turn into a huge
// unsigned size and make reserve throw.
PlayerBaseList::PlayerBaseList(int capacity) { cards.reserve(static_cast<std::size_t>(std::max(25, capacity))); }

std::shared_ptr<PlayerBase> PlayerBaseList::operator[](int index) const {
    if (index < 0 || index >= cardCount()) return nullptr;
    return cards[static_cast<std::size_t>(index)];
}

// Refusing null matters: the searches and filters dereference entries unchecked, so code that
// writes to cards directly must keep null out too.
bool PlayerBaseList::AddCard(std::shared_ptr<PlayerBase> card) {
    if (!card) return false;
    cards.push_back(std::move(card));
    return true;
}

std::shared_ptr<PlayerBase> PlayerBaseList::BuildCard(int playerID) {
    std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(playerID);
    if (!card) {
        Engine::Debug::LogError(Text::Format("[CARD] build is failed! ({0})", playerID));
        Engine::Debug::Break();
        return nullptr;
    }
    // The list and the caller now share the same card.
    cards.push_back(card);
    return card;
}

std::shared_ptr<PlayerBase> PlayerBaseList::RemoveCard(int playerID) {
    const auto it = std::find_if(cards.begin(), cards.end(),
                                 [playerID](const auto& card) { return card->playerTID() == playerID; });
    if (it == cards.end()) return nullptr;
    // The pointer is copied before the erase, which drops the list's share and invalidates the
    // iterator.
    std::shared_ptr<PlayerBase> card = *it;
    cards.erase(it);
    return card;
}

std::shared_ptr<PlayerBase> PlayerBaseList::FindCard(int playerID) const {
    for (const auto& card : cards)
        if (card->playerTID() == playerID) return card;
    return nullptr;
}

// Reserving the full card count means the pushes never reallocate, even when each card matches.
PlayerBaseList PlayerBaseList::GetPlayers(const dgIsEqualCard& isEqualCard) const {
    PlayerBaseList list(cardCount());
    for (const auto& card : cards)
        if (isEqualCard(*card)) list.cards.push_back(card);
    return list;
}

// Both tests must pass: roster 2 with isInclude false keeps the matching cards for which
// IsIncludeToRoster(2) is false.
PlayerBaseList PlayerBaseList::GetPlayers(const dgIsEqualCard& isEqualCard, int roster, bool isInclude) const {
    PlayerBaseList list(cardCount());
    for (const auto& card : cards)
        if (isEqualCard(*card) && card->IsIncludeToRoster(roster) == isInclude) list.cards.push_back(card);
    return list;
}

bool PlayerBaseList::IsPlayer(const PlayerBase& /*card*/) { return true; }
// Defined as the negation, so each card is either a batter or a pitcher and never both.
bool PlayerBaseList::IsBatter(const PlayerBase& card) { return !IsPitcherMainPosition(card); }
bool PlayerBaseList::IsPitcher(const PlayerBase& card) { return IsPitcherMainPosition(card); }
bool PlayerBaseList::IsRosterPlayer(const PlayerBase& card) { return card.IsIncludeToRoster(); }
bool PlayerBaseList::IsRosterBatter(const PlayerBase& card) { return card.IsIncludeToRoster() && IsBatter(card); }
bool PlayerBaseList::IsRosterPitcher(const PlayerBase& card) { return card.IsIncludeToRoster() && IsPitcher(card); }
bool PlayerBaseList::IsNonRostetPlayer(const PlayerBase& card) { return !card.IsIncludeToRoster(); }
bool PlayerBaseList::IsNonRostetBatter(const PlayerBase& card) { return !card.IsIncludeToRoster() && IsBatter(card); }
bool PlayerBaseList::IsNonRostetPitcher(const PlayerBase& card) {
    return !card.IsIncludeToRoster() && IsPitcher(card);
}
