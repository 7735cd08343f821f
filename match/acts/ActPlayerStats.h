#pragma once

#include "engine/math/Vector2.h"
#include "tables/card/PlayerStat.h"

namespace Match {

class Player;

// What the acts read of a match player: effective statistics, pitch slots and the scouting
// weights behind the computer's pitch choice. A missing player answers 0 (or the zone centre),
// so an act without a batter or pitcher still resolves.
namespace ActPlayerStats {

// The statistic the match plays with.
float Stat(const Player* player, PlayerStat stat);
// The card's own statistic.
float CardStat(const Player* player, PlayerStat stat);
// The pitch statistic the match plays with: the card's, with the day's condition and the
// pitcher's fatigue.
float PitchStat(const Player* player, int pitchTID, PitchStatType type);
// The first slot holding a pitch; 0 when none does.
int FirstPitchTID(const Player* player);
// 0 for Max or an empty slot.
int PitchTID(const Player* player, PitchType slot);
// Drawn by the scouting report's pitch weights among the slots holding a pitch; the first
// pitch when nothing is drawn.
int RandomPitchTID(const Player* player);
// Uniform inside one of the nine cells of the strike zone (0..8 row by row from the top left),
// the cell drawn by the scouting report's course weights, or cell 4 when `center` is set.
Engine::Vector2 RandomPitchPos(const Player* player, bool center);
// Bats left (switch hitters bat right).
bool IsLeftBatter(const Player* player);
int CardTID(const Player* player);

}  // namespace ActPlayerStats

}  // namespace Match
