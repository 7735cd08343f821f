#pragma once

#include "ui/roster/PlayerInvenBoxUI.h"

// The card inventory bound to the game server: the lock goes out through GProtocol, the redraws
// are registered in the forms the answer dispatch notifies them with, and a row opens the
// detail box bound the same way.
class PlayerInvenPackets {
public:
    static PlayerInvenBoxUI::Links Make();
    static PlayerInvenBoxUI* Open();
};
