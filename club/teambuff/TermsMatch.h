#pragma once

#include "tables/progression/TeamBuffTypes.h"
#include "tables/progression/TermsInfo.h"

class PlayerBase;
struct TeamBuffData;

namespace TeamBuff {

// Whether `other` (a card's, a row's terms) falls under `wider` (a buff row's, a search's):
// every test that `wider` names must pass. Group types 0 and 3 skip the group test, a club or
// card kind below 1 means any, a group id below 1001 names no year.
bool IsSatisfy(const Terms& wider, const Terms& other);

// A search built from a club, card kind, group type and group id, or copied from a buff row.
TermsInfo MakeTermsInfo(int teamGroupTID, int cardKind, int groupType, int groupID);
TermsInfo MakeTermsInfo(const TeamBuffData& row);

// The terms of one effect of a buff: its club and its target kind (a BuffPlayerType) in the
// group type; card kind and group id stay 0. Target None reaches no card.
struct EffectTermsInfo : Terms {
    EffectTermsInfo(int teamGroupTID, int cardKind, int groupType, int groupID);

    bool IsSatisfy(const Terms& other) const;
};

// A card seen as terms: its club, card kind and year, and group type 1 for a pitcher, else 2.
// Holds the card for one call only.
struct PlayerInfo : Terms {
    explicit PlayerInfo(const PlayerBase* card);

    bool IsPitcher() const;

    const PlayerBase* player = nullptr;
};

}  // namespace TeamBuff
