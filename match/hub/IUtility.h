#pragma once

namespace Match {

class GameManager;

// The base of the match's static utilities, which read the running match through the match's hub.
class IUtility {
public:
    // Match::Instance's manager; null, and an error naming it, while no match runs.
    static GameManager* gameMgr();
};

}  // namespace Match
