#pragma once

#include "ui/roster/RosterChangeBoxUI.h"

// The roster change box bound to the game server: the change and copy requests go out through
// GProtocol and its two answer pages live in a RosterChangeBoxUIProtocol.
class RosterPackets {
public:
    static RosterChangeBoxUI::Links MakeChangeBox();
    static RosterChangeBoxUI* OpenChangeBox();
};
