#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/task/Task.h"

#include <functional>

namespace Engine {
class GameObject;
}

// The lock watchdog on "[Network]": about once a second, while the application is in front, it
// reports a lock that has waited the limit, after logging and releasing every lock. It waits
// unscaled seconds, so a paused match (time scale 0) does not stop it.
class PacketChecker : public Engine::MonoBehaviour {
public:
    using dgOnDisorder = std::function<void()>;

    void Start() override;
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
    Engine::Task Cycle();
    void Check();
};
