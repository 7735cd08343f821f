#pragma once

#include <functional>
#include <memory>
#include <vector>

class PlayerBase;

// A list of cards in insertion order: the user's collection, or a filtered snapshot of it. The
// cards are shared with the rosters and match teams that hold them. A second entry of one TID is
// not refused; lookups answer the first.
class PlayerBaseList {
public:
    using dgIsEqualCard = std::function<bool(const PlayerBase&)>;

    explicit PlayerBaseList(int capacity = 25);

    int cardCount() const { return static_cast<int>(cards.size()); }
    // Null outside 0..cardCount-1.
    std::shared_ptr<PlayerBase> operator[](int index) const;
    std::shared_ptr<PlayerBase> Item(int index) const { return (*this)[index]; }

    void Cleanup() { cards.clear(); }
    bool AddCard(std::shared_ptr<PlayerBase> card);
    // Null, with the error logged, when no card can be made of the TID.
    std::shared_ptr<PlayerBase> BuildCard(int playerID);
    // The first card of that TID, taken out of the list; null when none.
    std::shared_ptr<PlayerBase> RemoveCard(int playerID);
    std::shared_ptr<PlayerBase> FindCard(int playerID) const;
    std::shared_ptr<PlayerBase> FindCard2CardID(int playerID) const { return FindCard(playerID); }

    PlayerBaseList GetPlayers(const dgIsEqualCard& isEqualCard) const;
    // Only cards whose bit of that roster number equals isInclude.
    PlayerBaseList GetPlayers(const dgIsEqualCard& isEqualCard, int roster, bool isInclude) const;

    static bool IsPlayer(const PlayerBase& card);
    // True for a card without a row; IsPitcher is false for it.
    static bool IsBatter(const PlayerBase& card);
    static bool IsPitcher(const PlayerBase& card);
    static bool IsRosterPlayer(const PlayerBase& card);
    static bool IsRosterBatter(const PlayerBase& card);
    static bool IsRosterPitcher(const PlayerBase& card);
    static bool IsNonRostetPlayer(const PlayerBase& card);
    static bool IsNonRostetBatter(const PlayerBase& card);
    static bool IsNonRostetPitcher(const PlayerBase& card);
    static bool IsUsableAutoOptimazerBatter(const PlayerBase& card) { return IsBatter(card); }
    static bool IsUsableAutoOptimazerPitcher(const PlayerBase& card) { return IsPitcher(card); }

    std::vector<std::shared_ptr<PlayerBase>> cards;
};
