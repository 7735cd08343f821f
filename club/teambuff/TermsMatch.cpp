/*
 * Decides which cards or rows fall under a set of terms, with unset fields acting as wildcards.
 * Cards enter as PlayerInfo and buff effects as EffectTermsInfo, so one comparison serves both.
 */
#include "club/teambuff/TermsMatch.h"

#include "club/card/PlayerBase.h"
#include "tables/progression/TeamBuffTBL.h"

namespace TeamBuff {

// The order of arguments matters. A wider side naming only club 3 accepts a club 3 card of 2015;
// swapped, the year 2015 is compared with 0 and fails. Year skips the group test because a card's
// group type is only Pitcher or Batter; the year itself is tested through groupID.
bool IsSatisfy(const Terms& wider, const Terms& other) {
    if (wider.groupType != GroupType::None && wider.groupType != GroupType::Year && wider.groupType != other.groupType)
        return false;
    if (wider.teamGroupTID >= 1 && wider.teamGroupTID != other.teamGroupTID) return false;
    if (wider.groupID >= 1001 && wider.groupID != other.groupID) return false;
    if (wider.cardKind >= 1 && wider.cardKind != other.cardKind) return false;
    return true;
}

TermsInfo MakeTermsInfo(int teamGroupTID, int cardKind, int groupType, int groupID) {
    TermsInfo terms;
    terms.teamGroupTID = teamGroupTID;
    terms.cardKind = cardKind;
    terms.groupType = static_cast<GroupType>(groupType);
    terms.groupID = groupID;
    return terms;
}

TermsInfo MakeTermsInfo(const TeamBuffData& row) { return row.termsInfo; }

EffectTermsInfo::EffectTermsInfo(int club, int kind, int type, int id) {
    teamGroupTID = club;
    cardKind = kind;
    groupType = static_cast<GroupType>(type);
    groupID = id;
}

bool EffectTermsInfo::IsSatisfy(const Terms& other) const {
    // The shared test would treat None as a wildcard and let the effect reach every card that
    // passes the other tests.
    if (groupType == GroupType::None) return false;
    return TeamBuff::IsSatisfy(*this, other);
}

PlayerInfo::PlayerInfo(const PlayerBase* card) : player(card) {
    // IsPitcher reads `player`, which the initializer list has already set. A null card counts as
    // a batter and gets no club, kind or year.
    groupType = IsPitcher() ? GroupType::Pitcher : GroupType::Batter;
    if (!card) return;
    teamGroupTID = card->teamGroupTID();
    cardKind = static_cast<int>(card->cardKind());
    groupID = card->year();
}

bool PlayerInfo::IsPitcher() const {
    if (!player) return false;
    const PlayerPosition main = player->mainPosition();
    return main == PlayerPosition::P || main == PlayerPosition::SP || main == PlayerPosition::RP ||
           main == PlayerPosition::CP;
}

}  // namespace TeamBuff
