/*
 * Keeps the list of locked database keys and a single time shared by them all, which IsDisorder
 * measures from.
 */
#include "base/db/DBLock.h"

#include "engine/log/Debug.h"

#include <algorithm>

namespace Vesk::DB {

DBLock::Locks& DBLock::State() {
    static Locks locks;
    return locks;
}

bool DBLock::IsLock(DATABASE_KEY type) {
    const auto& keys = State().keys;
    return std::find(keys.begin(), keys.end(), type) != keys.end();
}

bool DBLock::Lock(DATABASE_KEY type) {
    // A repeated lock is refused without restarting the time.
    if (IsLock(type)) return false;
    State().keys.push_back(type);
    RefreshLockTime();
    return true;
}

void DBLock::Unlock(DATABASE_KEY type) { std::erase(State().keys, type); }

void DBLock::UnlockAll() { State().keys.clear(); }

void DBLock::RefreshLockTime() { State().lockedTime = Clock::now(); }

bool DBLock::IsDisorder(float normalTime) {
    if (State().keys.empty()) return false;
    // Counted from the latest lock or refresh: with keys locked at 0 and 8 seconds, 2 seconds have
    // passed at second 10, so a limit of 5 is not reached.
    const std::chrono::duration<double> passed = Clock::now() - State().lockedTime;
    return passed.count() >= static_cast<double>(normalTime);
}

void DBLock::LogLockedPacket() {
    for (DATABASE_KEY key : State().keys) {
        Engine::Debug::LogError(Text::Format(" >> [{0}].{1}", static_cast<int>(key), DatabaseKeyName(key)));
    }
}

}  // namespace Vesk::DB
