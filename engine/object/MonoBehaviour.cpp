/*
 * Ties coroutines and delayed calls to the behaviour that owns them. CoroutineScheduler runs the
 * tasks and DelayedCalls keeps the waiting calls; the methods here check a request and pass it on
 * with `this` as the owner. Invoke and InvokeRepeating meet in Schedule, and destruction clears
 * both kinds through the same owner pointer.
 */
#include "engine/object/MonoBehaviour.h"

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/DelayedCalls.h"
#include "engine/object/GameObject.h"
#include "engine/task/CoroutineScheduler.h"

#include <algorithm>
#include <string>

namespace Engine {

// `runners_` is left out on purpose: running tasks stay with the behaviour that started them.
MonoBehaviour& MonoBehaviour::operator=(const MonoBehaviour& other) {
    Behaviour::operator=(other);
    return *this;
}

// Repeats the clean-up of OnComponentDestroy for a behaviour freed without that call, such as one
// never attached.
MonoBehaviour::~MonoBehaviour() {
    CoroutineScheduler::StopAll(this);
    DelayedCalls::Cancel(this);
}

Coroutine MonoBehaviour::StartCoroutine(Task task) {
    if (!IsAlive()) return {};
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" + name() + "' is inactive!");
        return {};
    }
    return CoroutineScheduler::Start(this, std::move(task));
}

void MonoBehaviour::StopCoroutine(const Coroutine& coroutine) { CoroutineScheduler::Stop(coroutine, this); }

void MonoBehaviour::StopAllCoroutines() { CoroutineScheduler::StopAll(this); }

void MonoBehaviour::Invoke(std::string_view methodName, float time) { Schedule(methodName, time, 0.0f); }

void MonoBehaviour::InvokeRepeating(std::string_view methodName, float time, float repeatRate) {
    // Schedule takes a rate of 0 to mean a single call, so a repeat needs a rate above this limit.
    if (repeatRate <= 0.00001f) {
        Debug::LogError("Invoke repeat rate has to be larger than 0.00001F (" + TypeName() + "." +
                        std::string(methodName) + ")");
        return;
    }
    Schedule(methodName, time, repeatRate);
}

void MonoBehaviour::Schedule(std::string_view methodName, float time, float repeatRate) {
    if (!IsAlive()) return;
    // The name is resolved now, not when the call falls due, so an unknown method is reported at
    // once.
    const MethodEntry* method = MethodTable::Find(*this, methodName);
    if (!method) {
        Debug::LogError("Trying to Invoke method: " + TypeName() + "." + std::string(methodName) +
                        " couldn't be called.");
        return;
    }
    // A negative wait counts as 0: at time 10, a wait of -2 is due at 10 and one of 2.5 at 12.5.
    DelayedCalls::Add(this, methodName, method, Time::timeAsDouble() + std::max(0.0f, time), repeatRate);
}

void MonoBehaviour::CancelInvoke() { DelayedCalls::Cancel(this); }
void MonoBehaviour::CancelInvoke(std::string_view methodName) { DelayedCalls::Cancel(this, methodName); }
bool MonoBehaviour::IsInvoking() const { return DelayedCalls::Has(this); }
bool MonoBehaviour::IsInvoking(std::string_view methodName) const { return DelayedCalls::Has(this, methodName); }

void MonoBehaviour::OnHostDeactivated() { CoroutineScheduler::StopAll(this); }

void MonoBehaviour::OnComponentDestroy() {
    Behaviour::OnComponentDestroy();
    CoroutineScheduler::StopAll(this);
    DelayedCalls::Cancel(this);
}

}  // namespace Engine
