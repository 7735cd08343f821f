/*
 * Keeps a match's missions and passes each call on to them in the order they were added. The set
 * owns them, so pointers from Find and GetClearMissions last only until the mission is removed or
 * the set goes. Progress lives in the missions; the totals here are worked out afresh on each
 * call.
 */
#include "match/data/GameMission.h"

#include <algorithm>

namespace Match {

void GameMission::Add(std::unique_ptr<Mission> mission) {
    if (mission) missions_.push_back(std::move(mission));
}

Mission* GameMission::Find(int uID) const {
    for (const auto& m : missions_) {
        // Add does not refuse duplicate ids; the earliest added wins here, and Remove takes out
        // only that one.
        if (m->uID() == uID) return m.get();
    }
    return nullptr;
}

bool GameMission::Remove(int uID) {
    // Tested before any id is compared, so -1 succeeds even on an empty set and cannot pick out a
    // single mission.
    if (uID == -1) {
        missions_.clear();
        return true;
    }
    const auto it = std::find_if(missions_.begin(), missions_.end(), [&](const auto& m) { return m->uID() == uID; });
    if (it == missions_.end()) return false;
    missions_.erase(it);
    return true;
}

void GameMission::Update(GameManager* gMgr, bool isMatchEnd) {
    // Checking must not add to or remove from this set, which would invalidate the loop's
    // iterators.
    for (const auto& m : missions_) m->Checking(gMgr, isMatchEnd);
}

void GameMission::Control(GameManager* gMgr) {
    for (const auto& m : missions_) m->Setting(gMgr);
}

void GameMission::Doing() {
    for (const auto& m : missions_) m->OnDoing();
}

void GameMission::Break() {
    for (const auto& m : missions_) m->OnBreaking();
}

bool GameMission::IsAllClear() const {
    // Ready missions pass here but are not counted by ClearCount, so this can be true with a count
    // of 0.
    return std::all_of(missions_.begin(), missions_.end(), [](const auto& m) { return m->isReady() || m->isClear(); });
}

int GameMission::ClearCount() const {
    return static_cast<int>(std::count_if(missions_.begin(), missions_.end(), [](const auto& m) { return m->isClear(); }));
}

std::vector<Mission*> GameMission::GetClearMissions() const {
    std::vector<Mission*> list;
    for (const auto& m : missions_) {
        if (m->isClear()) list.push_back(m.get());
    }
    return list;
}

}  // namespace Match
