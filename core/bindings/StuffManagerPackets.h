#pragma once

#include "ui/stuff/StuffManagerBoxUI.h"

// The equipment manager bound to the game server: making and release go out through GProtocol,
// the answers are registered in the forms the answer dispatch notifies them with, and a wearer
// opens in the detail box bound the same way.
class StuffManagerPackets {
public:
    static StuffManagerLinks Make();
    static StuffManagerBoxUI* Open();
};
