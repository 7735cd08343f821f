#pragma once

#include "engine/platform/DateTime.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

#include <cstdint>
#include <vector>

// The message locks: per server the message numbers whose answer (or expected event) is still
// outstanding, in locking order, and the time of the most recent lock. Main thread only.
class Packet {
public:
    static bool IsLock(Net::PROTOCOL_TYPE type);
    static bool IsLock(Net::PROTOCOL_TYPE_AX type);
    // False when the number is already locked; the lock time then stays as it was.
    static bool Lock(Net::PROTOCOL_TYPE type);
    static bool Lock(Net::PROTOCOL_TYPE_AX type);
    static void Unlock(Net::PROTOCOL_TYPE type);
    static void Unlock(Net::PROTOCOL_TYPE_AX type);
    static void UnlockAll();
    static void UnlockAllAX();
    static void RefreshLockTime();
    // Some lock is pending and the most recent one is at least `limit` seconds old on the wall clock.
    static bool IsDisorder(float limit);
    // Counts each lock taken and each refresh of the lock time, for a watchdog on a clock of its own.
    static std::uint64_t lockSerial();
    static void LogLockedPacket();
    static bool AnyLock();

    static const std::vector<Net::PROTOCOL_TYPE>& packetLock();
    static const std::vector<Net::PROTOCOL_TYPE_AX>& packetAXLock();
    static Engine::DateTime lockedTime();
};
