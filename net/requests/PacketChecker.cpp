/*
 * Watches the locks in Packet from the fixed update and reports when they have waited too long.
 * FixedUpdate notices new locks by the serial number, stamps them with its own clock and calls
 * Check about once a second. Check releases the locks and then calls the report set through
 * Active.
 */
#include "net/requests/PacketChecker.h"

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/serialize/ComponentRegistry.h"
#include "net/requests/Packet.h"

#include <utility>

VESK_COMPONENT(PacketChecker, "PacketChecker", Engine::MonoBehaviour) { f.Field("normalTime", &PacketChecker::normalTime); }

namespace {

constexpr double CheckInterval = 1.0;
// The fixed steps' sums of their deltas drift below the exact figure; a limit reached within
// this counts as reached.
constexpr double Slack = 1e-6;

}  // namespace

void PacketChecker::FixedUpdate() {
    const double now = Engine::Time::fixedUnscaledTimeAsDouble();
    // This runs in each step, ahead of the interval test, so a lock is stamped in the step that
    // first sees it and not up to a second later.
    if (Packet::lockSerial() != seenLockSerial_) {
        seenLockSerial_ = Packet::lockSerial();
        lockedAt_ = now;
    }
    if (now + Slack < nextCheck_) return;
    nextCheck_ = now + CheckInterval;
    Check(now);
}

void PacketChecker::Check(double now) {
    // With a limit of 10, a summed wait of 9.9999999 passes thanks to the slack. normalTime is
    // read afresh, so a limit lowered by Refresh also applies to a lock already waiting.
    if (pauseState || !Packet::AnyLock() || now - lockedAt_ + Slack < normalTime) return;
    Engine::Debug::LogError("~~~~~~~~~~~~ Network packet disorder ~~~~~~~~~~~~");
    // The release comes before the report, so locks taken by the callback survive, and the same
    // wait is not reported again at the next check.
    UnlockAll();
    if (onDisorder) onDisorder();
}

void PacketChecker::OnApplicationPause(bool paused) {
    pauseState = paused;
    // The time spent in the background never counts towards the limit.
    if (!paused) Packet::RefreshLockTime();
}

PacketChecker* PacketChecker::Active(Engine::GameObject* obj, float limit, dgOnDisorder onDisorder) {
    if (!obj) {
        Engine::Debug::LogError("PacketChecker.Active: no object to watch from");
        return nullptr;
    }
    // An existing watchdog is reused; its limit and report are replaced, while its stamped lock
    // time carries on.
    PacketChecker* checker = obj->GetComponent<PacketChecker>();
    if (!checker) checker = obj->AddComponent<PacketChecker>();
    checker->normalTime = limit;
    checker->onDisorder = std::move(onDisorder);
    return checker;
}

void PacketChecker::Refresh(float limit) {
    PacketChecker* checker = Engine::Object::FindObjectOfType<PacketChecker>();
    if (!checker) {
        Engine::Debug::LogError("PacketChecker.Refresh: no PacketChecker in the scene");
        return;
    }
    checker->normalTime = limit;
}

void PacketChecker::UnlockAll() {
    Packet::LogLockedPacket();
    Packet::UnlockAll();
    Packet::UnlockAllAX();
}
