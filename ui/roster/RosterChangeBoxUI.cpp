#include "ui/roster/RosterChangeBoxUI.h"

#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "engine/log/Debug.h"

void RosterChangeBoxUI::Init() {
    // Made once per box: a second Init keeps the pages it registered.
    if (!protocol_) {
        if (protocolMaker) {
            protocol_ = protocolMaker(*this);
        } else {
            Engine::Debug::LogError("RosterChangeBoxUI: no protocolMaker bound, its answer pages are not registered");
        }
    }
    Apply();
}

void RosterChangeBoxUI::Apply() {
    rosterNos_.clear();
    for (int rosterNo = 1; rosterNo <= Roster::maxRosterCount; ++rosterNo)
        if (UserTeamManager::Inst().FindRoster(rosterNo)) rosterNos_.push_back(rosterNo);
}
