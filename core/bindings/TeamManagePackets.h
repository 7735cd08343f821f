#pragma once

#include "ui/team/TeamManageLinks.h"
#include "ui/upgrade/TeamUpgradeLinks.h"

class TeamManagementBoxUI;

// The team-management boxes bound to the game server: the name, badge, uniform and upgrade
// requests go out through GProtocol, their answers are registered with the answer dispatch,
// and the hub's team buff button opens the deck selection of the team-buff boxes.
class TeamManagePackets {
public:
    static TeamManageLinks Make();
    static TeamUpgradeLinks MakeUpgrade();
    // The hub, as the lobby's top bar opens it.
    static TeamManagementBoxUI* OpenTeamManagement();
};
