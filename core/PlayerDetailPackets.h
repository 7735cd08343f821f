#pragma once

#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "ui/player/PlayerDetailBoxUI.h"

#include <memory>

class PlayerBase;

// The player detail box bound to the game server: its requests go out through GProtocol, its
// answer pages into the page table, its 3D view loads through AsyncAsset. Recv reads the answers
// the box follows and notifies their pages; the receive routing hands them here.
class PlayerDetailPackets {
public:
    static PlayerDetailBoxUI::Packets Make();
    static PlayerDetailBoxUI* Open(const std::shared_ptr<PlayerBase>& card);

    // False for a number that is not one of the box's answers.
    static bool Recv(Net::PROTOCOL_TYPE type, Net::PacketRead& reader);
};
