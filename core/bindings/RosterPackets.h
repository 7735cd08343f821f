#pragma once

#include "ui/roster/PlayerManagementBoxUI.h"
#include "ui/roster/RosterChangeBoxUI.h"

// The roster hub and the roster change box bound to the game server: their requests go out
// through GProtocol; the hub's redraws are registered in the forms the answer dispatch notifies
// them with, the change box's two answer pages live in a RosterChangeBoxUIProtocol.
class RosterPackets {
public:
    static PlayerManagementBoxUI::Links MakeHub();
    static PlayerManagementBoxUI* OpenHub();
    static RosterChangeBoxUI::Links MakeChangeBox();
    static RosterChangeBoxUI* OpenChangeBox();
};
