#pragma once

#include "engine/object/MonoBehaviour.h"

#include <functional>

namespace Engine {
class GameObject;
}

// Deactivates its object after some seconds of game time, then calls its one-shot callback.
// Each enable schedules one deactivation; each disable cancels every pending one.
class InactiveTimer : public Engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void InvokingCancel();
    void Inactive();

    // Takes or adds the object's timer and schedules it for max(0.001, fTime) seconds. Without
    // cancelforce an earlier schedule stays and both run. False, logged, when no timer can be had.
    static bool Active(Engine::GameObject* obj, float fTime, std::function<void()> onEvent, bool cancelforce);
    // Runs the object's timer at once; false when it has none.
    static bool Break(Engine::GameObject* obj);
    // Sets the delay without scheduling.
    static void SetTime(Engine::GameObject* obj, float fTime);

    std::function<void()> onEvent;
    float seconds = 0.0f;

private:
    static InactiveTimer* Take(Engine::GameObject* obj);
    void Schedule();
};
