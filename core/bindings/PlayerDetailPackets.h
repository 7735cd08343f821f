#pragma once

#include "ui/player/PlayerDetailBoxUI.h"

#include <memory>

class PlayerBase;

// The player detail box bound to the game server: its requests go out through GProtocol, its
// answer pages into the page table (the answer dispatch notifies them), its 3D view loads through
// AsyncAsset.
class PlayerDetailPackets {
public:
    static PlayerDetailBoxUI::Packets Make();
    static PlayerDetailBoxUI* Open(const std::shared_ptr<PlayerBase>& card);
};
