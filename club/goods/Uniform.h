#pragma once

#include <array>
#include <vector>

namespace User {

// The owned uniform ids and the one chosen per game mode (index 0 and 1).
class Uniform {
public:
    void Add(int tid) { TIDs.push_back(tid); }
    void Reset() { TIDs.clear(); }
    // 0 outside the list.
    int operator[](int index) const;
    // Only an owned id is taken; false keeps the mode's previous choice. A mode outside 0..1 is
    // refused.
    bool SetCurrent(int gameMode, int tid);
    // 0 before a choice or for a mode outside 0..1.
    int GetCurrent(int gameMode) const;

    std::vector<int> TIDs;
    std::array<int, 2> currentTID{};
};

}  // namespace User
