/*
 * Gathers a card's TID, role, hands and worn equipment into a plain record for a parts source.
 */
#include "appearance/PartsCardInfo.h"

#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStuffment.h"

PlayerParts::CardInfo MakeCardInfo(const PlayerBase& card) {
    PlayerParts::CardInfo info;
    info.playerTID = card.playerTID();
    info.isPitcher = card.isPitcher();
    info.isLeftThrowHand = card.isLeftThrowHand();
    info.isLeftHit = card.isLeftHit();
    if (const PlayerBase::Stuffment* stuff = card.stuffment()) {
        for (const PlayerBase::SlotUnit& slot : stuff->lstStuffSlots) {
            // Slots without a row add nothing, so positions in stuffSlots need not match slot
            // numbers.
            if (const StuffData* row = slot.stuffData()) info.stuffSlots.push_back(*row);
        }
    }
    return info;
}
