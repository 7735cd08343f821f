/*
 * Tracks the card shown and its selected equipment slot, and reaches a worn item in two steps: the
 * card's slot unit gives a UID, and StuffManager finds the inventory entry for it.
 */
#include "club/enchant/PlayerDetailStuffInfo.h"

#include "club/card/PlayerBaseStuffment.h"
#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffManager.h"

#include <utility>

namespace PlayerDetail {

void StuffInfo::SetPlayerBase(std::shared_ptr<PlayerBase> card) {
    playerBase = std::move(card);
    // A selection belongs to the card it was made on, so setting a card, even the same one, drops
    // it.
    selectSlot = -1;
}

bool StuffInfo::isPitcher() const {
    // stuffBases() is null without a card, so this test also guards the playerBase dereference
    // below.
    if (!stuffBases()) return false;
    switch (playerBase->mainPosition()) {
        case PlayerPosition::P:
        case PlayerPosition::SP:
        case PlayerPosition::RP:
        case PlayerPosition::CP:
            return true;
        default:
            return false;
    }
}

std::shared_ptr<StuffBase> StuffInfo::GetStuffBase(int slot) const {
    PlayerBase::Stuffment* stuffment = stuffBases();
    if (!stuffment || slot < 0 || slot > 4) return nullptr;
    const PlayerBase::SlotUnit* unit = stuffment->GetStuffUnitBySlot(slot);
    if (!unit || !unit->isEquip()) return nullptr;
    return StuffManager::Inst().FindStuff(unit->uID());
}

}  // namespace PlayerDetail
