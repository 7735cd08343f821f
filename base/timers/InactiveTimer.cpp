/*
 * Deactivates an object after a delay by booking a method under its name with the engine. Schedule
 * books the call, and when it comes due Inactive turns the object off and then hands control to
 * the callback. The static functions find or add the component on an object and work through its
 * seconds and onEvent, so one object has one delay and one callback at a time.
 */
#include "base/timers/InactiveTimer.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"

#include <algorithm>
#include <utility>

VESK_COMPONENT(InactiveTimer, "InactiveTimer", Engine::MonoBehaviour) { f.Field("seconds", &InactiveTimer::seconds); }

namespace {

// Schedule ignores a delay of 0, so the floor makes a request for 0 or less still fire: fTime 0
// becomes 0.001.
constexpr float ShortestDelay = 0.001f;

// Invoke and CancelInvoke use this same string, so all three must change together.
[[maybe_unused]] const bool inactiveRegistered =
    (Engine::Methods<InactiveTimer>::Register("Inactive", &InactiveTimer::Inactive), true);

}  // namespace

void InactiveTimer::OnEnable() { Schedule(); }

void InactiveTimer::OnDisable() { InvokingCancel(); }

void InactiveTimer::Schedule() {
    if (seconds > 0.0f) Invoke("Inactive", seconds);
}

void InactiveTimer::InvokingCancel() { CancelInvoke("Inactive"); }

void InactiveTimer::Inactive() {
    if (Engine::GameObject* go = gameObject()) go->SetActive(false);
    if (onEvent) {
        // Cleared before the call, so it runs once even when it re-arms this timer.
        std::function<void()> call = std::exchange(onEvent, nullptr);
        call();
    }
}

InactiveTimer* InactiveTimer::Take(Engine::GameObject* obj) {
    InactiveTimer* timer = nullptr;
    if (obj) {
        timer = obj->GetComponent<InactiveTimer>();
        if (!timer) timer = obj->AddComponent<InactiveTimer>();
    }
    if (!timer) Engine::Debug::LogError("[InactiveTimer] component add failed!!");
    return timer;
}

bool InactiveTimer::Active(Engine::GameObject* obj, float fTime, std::function<void()> onEvent, bool cancelforce) {
    InactiveTimer* timer = Take(obj);
    if (!timer) return false;
    if (cancelforce) timer->InvokingCancel();
    timer->seconds = std::max(ShortestDelay, fTime);
    timer->Schedule();
    // Replaces the callback of an earlier call, even when that call's schedule still stands.
    timer->onEvent = std::move(onEvent);
    return true;
}

bool InactiveTimer::Break(Engine::GameObject* obj) {
    InactiveTimer* timer = obj ? obj->GetComponent<InactiveTimer>() : nullptr;
    if (!timer) return false;
    timer->Inactive();
    return true;
}

void InactiveTimer::SetTime(Engine::GameObject* obj, float fTime) {
    if (InactiveTimer* timer = Take(obj)) timer->seconds = std::max(ShortestDelay, fTime);
}
