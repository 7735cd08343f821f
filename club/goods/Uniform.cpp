/*
 * Reads owned ids by position and holds one chosen id per mode, taken only while the id is in the
 * list.
 */
#include "club/goods/Uniform.h"

#include <algorithm>

namespace User {

namespace {
bool IsMode(int gameMode) { return gameMode >= 0 && gameMode < 2; }
}  // namespace

int Uniform::operator[](int index) const {
    return index >= 0 && index < static_cast<int>(TIDs.size()) ? TIDs[index] : 0;
}

bool Uniform::SetCurrent(int gameMode, int tid) {
    // Checked first because the mode indexes the two-entry array below.
    if (!IsMode(gameMode)) return false;
    if (std::find(TIDs.begin(), TIDs.end(), tid) == TIDs.end()) return false;
    currentTID[gameMode] = tid;
    return true;
}

int Uniform::GetCurrent(int gameMode) const { return IsMode(gameMode) ? currentTID[gameMode] : 0; }

}  // namespace User
