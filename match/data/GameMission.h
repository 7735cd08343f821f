#pragma once

#include "match/data/Mission.h"

#include <memory>
#include <vector>

namespace Match {

class GameManager;

// The missions a match carries, in the order added. Owned by the match data.
class GameMission {
public:
    // A missing mission is ignored.
    void Add(std::unique_ptr<Mission> mission);
    Mission* Find(int uID) const;
    // -1 empties the set; false when no mission has the id.
    bool Remove(int uID);
    void Update(GameManager* gMgr, bool isMatchEnd);
    void Control(GameManager* gMgr);
    // Every mission running again, cleared and failed ones too.
    void Doing();
    // Fails every running mission.
    void Break();
    void Continue() { isContinue_ = true; }
    // Every mission ready or cleared; true for an empty set.
    bool IsAllClear() const;
    int ClearCount() const;
    std::vector<Mission*> GetClearMissions() const;

    bool isUseMission() const { return !missions_.empty(); }
    int missionCount() const { return static_cast<int>(missions_.size()); }
    bool isContinue() const { return isContinue_; }
    const std::vector<std::unique_ptr<Mission>>& missions() const { return missions_; }

private:
    std::vector<std::unique_ptr<Mission>> missions_;
    bool isContinue_ = false;
};

}  // namespace Match
