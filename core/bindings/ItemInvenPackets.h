#pragma once

#include "ui/items/ItemInvenBoxUI.h"

// The item inventory bound to the game server: the use goes out through GProtocol, the redraws
// are registered in the forms the answer dispatch notifies them with.
class ItemInvenPackets {
public:
    static ItemInvenBoxUI::Links Make();
    static ItemInvenBoxUI* Open();
};
