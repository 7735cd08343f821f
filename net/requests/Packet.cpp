/*
 * Holds the pending message numbers of two protocols in two lists that share one lock time and one
 * serial number. Lock and Unlock forward to templates that work for both enum types. Taking a lock
 * on either list renews the shared time and raises the serial, which IsDisorder and an outside
 * watchdog use to measure the wait.
 */
#include "net/requests/Packet.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/platform/WallClock.h"

#include <algorithm>
#include <string>

namespace {

struct LockState {
    std::vector<Net::PROTOCOL_TYPE> packetLock;
    std::vector<Net::PROTOCOL_TYPE_AX> packetAXLock;
    Engine::DateTime lockedTime = Engine::WallClock::Now();
    std::uint64_t lockSerial = 0;
};

LockState& S() {
    // Built on first use, so a call made while other statics are still being set up finds it
    // ready.
    static LockState state;
    return state;
}

template <class E>
bool Contains(const std::vector<E>& list, E type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

template <class E>
bool LockIn(std::vector<E>& list, E type) {
    // A repeated lock returns before the time and serial change, so asking again for a pending
    // number does not prolong its wait.
    if (Contains(list, type)) return false;
    list.push_back(type);
    S().lockedTime = Engine::WallClock::Now();
    ++S().lockSerial;
    return true;
}

template <class E>
void UnlockIn(std::vector<E>& list, E type) {
    // Releasing a number that is not in the list does nothing. The lock time stays, so an older
    // lock left behind is still measured from the most recent locking.
    list.erase(std::remove(list.begin(), list.end(), type), list.end());
}

template <class E>
void LogList(const std::vector<E>& list) {
    for (E type : list) Engine::Debug::LogError(Text::Format(" >> [{0}].{1}", static_cast<int>(type), EnumName(type)));
}

}  // namespace

bool Packet::IsLock(Net::PROTOCOL_TYPE type) { return Contains(S().packetLock, type); }
bool Packet::IsLock(Net::PROTOCOL_TYPE_AX type) { return Contains(S().packetAXLock, type); }
bool Packet::Lock(Net::PROTOCOL_TYPE type) { return LockIn(S().packetLock, type); }
bool Packet::Lock(Net::PROTOCOL_TYPE_AX type) { return LockIn(S().packetAXLock, type); }
void Packet::Unlock(Net::PROTOCOL_TYPE type) { UnlockIn(S().packetLock, type); }
void Packet::Unlock(Net::PROTOCOL_TYPE_AX type) { UnlockIn(S().packetAXLock, type); }
// Empties this protocol's list alone; a full release also needs UnlockAllAX.
void Packet::UnlockAll() { S().packetLock.clear(); }
void Packet::UnlockAllAX() { S().packetAXLock.clear(); }
void Packet::RefreshLockTime() {
    S().lockedTime = Engine::WallClock::Now();
    ++S().lockSerial;
}

std::uint64_t Packet::lockSerial() { return S().lockSerial; }

bool Packet::IsDisorder(float limit) {
    if (!AnyLock()) return false;
    // With a limit of 10, a lock at second 0 and another at second 6, the age at second 10 is 4,
    // so the result turns true at second 16.
    const double age = (Engine::WallClock::Now() - S().lockedTime).TotalSeconds();
    return age >= static_cast<double>(limit);
}

void Packet::LogLockedPacket() {
    LogList(S().packetLock);
    LogList(S().packetAXLock);
}

bool Packet::AnyLock() { return !S().packetLock.empty() || !S().packetAXLock.empty(); }
// A reference to the live list: locking or unlocking while walking through it can invalidate the
// iterators.
const std::vector<Net::PROTOCOL_TYPE>& Packet::packetLock() { return S().packetLock; }
const std::vector<Net::PROTOCOL_TYPE_AX>& Packet::packetAXLock() { return S().packetAXLock; }
Engine::DateTime Packet::lockedTime() { return S().lockedTime; }
