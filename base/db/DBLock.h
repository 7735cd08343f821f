#pragma once

#include "base/db/DataBase.h"

#include <chrono>
#include <vector>

namespace Vesk::DB {

// The database keys whose commands are under way, with the time of the last lock. It has no
// time-out of its own: a caller asks IsDisorder and decides.
class DBLock {
public:
    using Clock = std::chrono::system_clock;

    static bool IsLock(DATABASE_KEY type);
    // False, with the time left alone, when the key is locked already.
    static bool Lock(DATABASE_KEY type);
    static void Unlock(DATABASE_KEY type);
    static void UnlockAll();
    static void RefreshLockTime();
    // False with no key locked; else whether `normalTime` seconds have passed since the last lock.
    static bool IsDisorder(float normalTime);
    // One error line " >> [<number>].<name>" per locked key, in locking order.
    static void LogLockedPacket();

    static const std::vector<DATABASE_KEY>& dbKeyLock() { return State().keys; }
    static Clock::time_point lockedTime() { return State().lockedTime; }

private:
    struct Locks {
        std::vector<DATABASE_KEY> keys;
        Clock::time_point lockedTime = Clock::now();
    };
    static Locks& State();
};

}  // namespace Vesk::DB
