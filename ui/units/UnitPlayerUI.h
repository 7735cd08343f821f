#pragma once

#include "base/play/PlayerPosition.h"
#include "ui/framework/UIBase.h"
#include "ui/toolkit/IStateHandler.h"
#include "ui/units/UnitS.h"

#include <string_view>

class PlayerBase;
class PlayerLineupUnit;

namespace Unit {

// The face of a player card: every widget of the template's groups that is present, filled
// from one card with one call.
class UnitPlayerUI : public UIBase {
public:
    // Nothing for a missing card.
    void Apply(const PlayerBase* card);
    void Apply(int cardTID);

    void SetPlayerName(std::string_view name);
    void SetPlayerYear(int year);
    void SetPlayerLevel(int level);
    void SetPlayerRating(int rating);
    void SetPlayerPhoto(const PlayerBase* card);
    void SetPlayerPhoto(int cardTID);
    void SetPlayerHands(const PlayerBase* card);
    void SetCardBG(int cardKind);
    void SetCardFrame(int cardKind);
    void SetCardEmblem(int cardKind);
    // A team unknown to the team table leaves the badge as it was.
    void SetTeamEmblem(int teamTID);
    void SetPlayerMainPosition(PlayerPosition position);
    // Nothing for a card outside every lineup.
    void SetPlayerLineupPosition(const PlayerLineupUnit& entry, bool isShort);
    void SetPlayerLineupPosition(PlayerPosition position, int lineupIndex, bool isShort);
    // -1 shows a single space.
    void SetPlayerLineupBattingNo(int number);
    void SetPlayerSpecial(bool value);
    // The id's text, or "{0}" below 1, filled with the grouped rating.
    void SetAddRating(bool bActive, int addRating, int stringID);
    void SetActivePlayerName(bool value);
    void SetState(Vesk::UI::State state);

    UnitS::PlayerYear playerYear;
    UnitS::PlayerName playerName;
    UnitS::PlayerCard cardData;
    UnitS::PlayerCardKind kindData;
    UnitS::TeamBase team;
    UnitS::PlayerPositionBase playerPos;
};

}  // namespace Unit
