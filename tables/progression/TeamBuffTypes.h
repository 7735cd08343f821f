#pragma once

#include "base/EnumNames.h"

#include <string>

// The enumerations of the team-buff tables; every column holds the member's number.
namespace TeamBuff {

// The kind of player a buff's condition counts and its effects reach.
VESK_ENUM(BuffPlayerType, int, (None, 0), (Pitcher, 1), (Batter, 2), (All, 3))

// The card kinds whose completed buffs count toward opening a card kind.
VESK_ENUM(CardKindOpenType, int,
          (None, 0), (Normal, 1), (NormalStar, 2), (NormalStarMVP, 3), (Star, 4), (StarMVP, 5), (MVP, 6))

// How a deck opens: at an account level, at a number of active decks, or by an update.
VESK_ENUM(DeckOpenType, int, (None, 0), (Level, 1), (OpenCount, 2), (Update, 3))

}  // namespace TeamBuff

// Not a table row: what the break screen's test handlers pass with the answer 7101.
struct TeamDeckOpenData {
    std::string name;
};
