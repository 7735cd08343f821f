#pragma once

#include "ui/teambuff/TeamBuffLinks.h"

class TeamBuffBoxUI;
class TeamDeckSelectBoxUI;

// The team-buff boxes bound to the game server: the requests go out through GProtocol and the
// answers are registered in the forms the answer dispatch notifies them with.
class TeamBuffPackets {
public:
    static TeamBuffLinks Make();
    static TeamDeckSelectBoxUI* OpenDeckSelect();
    static TeamBuffBoxUI* OpenTeamBuff(int teamGroupTID);
};
