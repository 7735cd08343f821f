#pragma once

#include "club/card/PlayerBase.h"

#include <memory>

class StuffBase;

namespace PlayerDetail {

// The equipment part of the player detail state: the card shown and its selected slot.
class StuffInfo {
public:
    void SetPlayerBase(std::shared_ptr<PlayerBase> card);
    void ResetSelSlot() { selectSlot = -1; }
    void SetSlotIndex(int index) { selectSlot = index; }

    PlayerBase::Stuffment* stuffBases() const { return playerBase ? playerBase->stuffment() : nullptr; }
    int playerTID() const { return playerBase ? playerBase->playerTID() : 0; }
    // Main position P, SP, RP or CP decides pitcher equipment; false without a record.
    bool isPitcher() const;
    // The inventory entry worn in the card's slot; null for an empty slot or a slot outside 0-4.
    std::shared_ptr<StuffBase> GetStuffBase(int slot) const;

    std::shared_ptr<PlayerBase> playerBase;
    int selectSlot = -1;
};

}  // namespace PlayerDetail
