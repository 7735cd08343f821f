/*
 * Tests a card against a uniform's terms: PlayerInfo reduces the card to two numbers, and
 * IsSatisfy compares them with the terms.
 */
#include "club/uniform/UniformPlayerInfo.h"

#include "club/card/PlayerBase.h"
#include "tables/progression/UniformSetTerms.h"

namespace TeamUniform {

PlayerInfo::PlayerInfo(const PlayerBase* card) : player(card) {
    // A null card keeps the defaults, team group 0 and position 2.
    if (!card) return;
    teamGroupTID_ = card->teamGroupTID();
    positionType_ = card->IsPitcher() ? 1 : 2;
}

bool IsSatisfy(const UniformSetTerms& terms, const ITermsInfo& info) {
    // Terms for group 5 refuse a card of group 7; terms for group 0 let both go on to the position
    // test.
    if (terms.teamGroupTID() > 0 && terms.teamGroupTID() != info.teamGroupTID()) return false;
    return IsPosition(terms, info);
}

bool IsPosition(const UniformSetTerms& terms, const ITermsInfo& info) {
    // Tested before the equality below, so terms of 0 refuse even an info that reports 0.
    if (terms.positionType() == 0) return false;
    if (terms.positionType() == 3) return true;
    return terms.positionType() == info.positionType();
}

}  // namespace TeamUniform
