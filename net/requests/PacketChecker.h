#pragma once

#include "engine/object/MonoBehaviour.h"

#include <cstdint>
#include <functional>
#include <limits>

namespace Engine {
class GameObject;
}

// The lock watchdog on "[Network]": about once a second, while the application is in front, it
// reports a lock that has waited the limit, after logging and releasing every lock. It counts the
// time of the fixed steps the network pump runs on, so a pause that stops the pump (time scale
// 0) stops the count with it: a lock held through a pause is not a disorder while no answer
// could have been taken.
class PacketChecker : public Engine::MonoBehaviour {
public:
    using dgOnDisorder = std::function<void()>;

    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;

    // The object's watchdog (added when it has none) with this limit and report.
    static PacketChecker* Active(Engine::GameObject* obj, float limit, dgOnDisorder onDisorder);
    // The scene's watchdog gets a new limit; logged when there is none.
    static void Refresh(float limit);
    // Logs each locked number, then empties both lists.
    static void UnlockAll();

    dgOnDisorder onDisorder;
    float normalTime = 10.0f;
    bool pauseState = false;

private:
    void Check(double now);

    // On the pump's clock: when the most recent lock was first seen, and the next check.
    double lockedAt_ = 0.0;
    double nextCheck_ = -std::numeric_limits<double>::infinity();
    std::uint64_t seenLockSerial_ = std::numeric_limits<std::uint64_t>::max();
};
