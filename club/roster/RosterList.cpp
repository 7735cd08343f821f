/*
 * Keeps the user's rosters in build order and finds them by roster number or by list position.
 * BuildRoster searches through FindRoster before adding, which keeps numbers unique, and
 * NextRoster turns a number into a position and reads it through the bounds-checked operator[].
 * Callers receive shared pointers, so a roster they hold outlives Cleanup.
 */
#include "club/roster/RosterList.h"

#include "base/Format.h"
#include "club/roster/Roster.h"
#include "engine/log/Debug.h"

#include <algorithm>

// The capacity only reserves memory; the list starts empty and may grow past it.
RosterList::RosterList(int capacity) { rosters.reserve(static_cast<std::size_t>(std::max(1, capacity))); }

std::shared_ptr<Roster> RosterList::operator[](int index) const {
    if (index < 0 || index >= rosterCount()) return nullptr;
    return rosters[static_cast<std::size_t>(index)];
}

std::shared_ptr<Roster> RosterList::FindRoster(int rosterNo) const {
    for (const auto& roster : rosters)
        if (roster->rosterNo == rosterNo) return roster;
    return nullptr;
}

std::shared_ptr<Roster> RosterList::BuildRoster(int rosterNo) {
    if (std::shared_ptr<Roster> existing = FindRoster(rosterNo)) {
        Engine::Debug::LogError(Text::Format("[ROSTER] roster({0}) is exists!", rosterNo));
        Engine::Debug::Break();
        return existing;
    }
    auto roster = std::make_shared<Roster>(rosterNo);
    rosters.push_back(roster);
    Engine::Debug::Log(Text::Format("[ROSTER] roster({0}) build is success!", rosterNo));
    return roster;
}

std::shared_ptr<Roster> RosterList::NextRoster(int rosterNo, bool isRotation) const {
    const int count = rosterCount();
    int candidate = count;
    for (int i = 0; i < count; ++i) {
        if (rosters[static_cast<std::size_t>(i)]->rosterNo == rosterNo) {
            candidate = i + 1;
            break;
        }
    }
    // For rosters 0 and 2, asking after 2 gives candidate 2, which wraps to position 0; without
    // rotation, position 2 is out of range and yields null. An unknown number keeps candidate at
    // count and takes the same path. The count test avoids a modulo by zero on an empty list.
    if (isRotation && count > 0) candidate %= count;
    return (*this)[candidate];
}

void RosterList::SetBadgeID(int badgeID) {
    for (const auto& roster : rosters) roster->SetBadge(badgeID);
}
