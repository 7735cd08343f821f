/*
 * Classifies cards by the card's own IsPitcher(), whereas the PlayerBaseList predicates of the
 * same names test the main position. The two can therefore disagree if IsPitcher() uses another
 * rule.
 */
#include "club/collection/PlayerUtility.h"

#include "club/card/PlayerBase.h"

namespace Manage::Player {

bool Utility::IsPlayer(const PlayerBase& /*card*/) { return true; }
bool Utility::IsBatter(const PlayerBase& card) { return !card.IsPitcher(); }
bool Utility::IsPitcher(const PlayerBase& card) { return card.IsPitcher(); }
bool Utility::IsNonRostetPlayer(const PlayerBase& card) { return !card.IsIncludeToRoster(); }
bool Utility::IsNonRostetBatter(const PlayerBase& card) { return IsNonRostetPlayer(card) && IsBatter(card); }
bool Utility::IsNonRostetPitcher(const PlayerBase& card) { return IsNonRostetPlayer(card) && IsPitcher(card); }

}  // namespace Manage::Player
