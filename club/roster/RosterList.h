#pragma once

#include <memory>
#include <vector>

class Roster;

// The user's rosters in the order they were built. Numbers are unique in the list; a list
// position is not a roster number (a user may own rosters 0 and 2 only). The rosters are shared
// with the screens and match set-ups that read them.
class RosterList {
public:
    explicit RosterList(int capacity);

    int rosterCount() const { return static_cast<int>(rosters.size()); }
    // Null outside 0..rosterCount-1.
    std::shared_ptr<Roster> operator[](int index) const;
    void Cleanup() { rosters.clear(); }

    std::shared_ptr<Roster> FindRoster(int rosterNo) const;
    bool IsValidRoster(int rosterNo) const { return FindRoster(rosterNo) != nullptr; }
    // A number that exists is logged and its roster returned unchanged.
    std::shared_ptr<Roster> BuildRoster(int rosterNo);
    // The roster after that number's; with rotation the last wraps to the first and an unknown
    // number gives the first.
    std::shared_ptr<Roster> NextRoster(int rosterNo, bool isRotation) const;
    void SetBadgeID(int badgeID);

    std::vector<std::shared_ptr<Roster>> rosters;
};
