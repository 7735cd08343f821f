/*
 * Fetches the running match's manager from Instance, logging an error and returning null when
 * there is none.
 */
#include "match/hub/IUtility.h"

#include "engine/log/Debug.h"
#include "match/hub/Instance.h"

namespace Match {

GameManager* IUtility::gameMgr() {
    GameManager* mgr = Instance::gameMgr();
    if (!mgr) Engine::Debug::LogError("IUtility : no match runs (Match::Instance has no game manager)");
    return mgr;
}

}  // namespace Match
