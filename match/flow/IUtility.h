#pragma once

namespace Match {

class GameManager;

// The base of the match's static utilities: the running match's manager, set by the manager
// itself while it lives.
class IUtility {
public:
    static void SetGameManager(GameManager* gm) { gameMgr = gm; }

    static inline GameManager* gameMgr = nullptr;
};

}  // namespace Match
