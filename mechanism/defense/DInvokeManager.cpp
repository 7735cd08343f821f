/*
 * Runs delayed callbacks against the defence clock. Add turns a delay into an absolute due time,
 * and Fire walks the list in scheduling order and runs what is due. The static calls find the
 * current defence manager's timers through Current and forward to them; without a manager they log
 * an error and do nothing, or return false or an empty list.
 */
#include "mechanism/defense/DInvokeManager.h"

#include "engine/log/Debug.h"
#include "mechanism/defense/DefenseManager.h"

#include <utility>

namespace Vesk::Mechanism {

void DInvoke::Set(std::string_view k, InvokeFunc f, float time) {
    end = false;
    key = std::string(k);
    func = std::move(f);
    targetTime = time;
}

void DInvoke::Update(float time) {
    // A clock exactly at the target fires.
    if (end || time < targetTime) return;
    end = true;
    // The callback may grow or empty the list that holds this timer: run a copy, touch nothing after.
    InvokeFunc run = func;
    // Calling an empty std::function would throw.
    if (run) run();
}

DInvokeManager* DInvokeManager::Current(std::string_view call, std::string_view key) {
    if (DefenseManager* dm = DefenseManager::Current()) return &dm->invokes();
    std::string text = "DInvokeManager." + std::string(call) + " : no defence manager runs the timers";
    if (!key.empty()) text += "; dropped " + std::string(key);
    Engine::Debug::LogError(text);
    return nullptr;
}

void DInvokeManager::Add(std::string_view key, InvokeFunc func, float delay) {
    if (!func) {
        Engine::Debug::LogWarning("[DEFENSE] Invoke without a callback ignored : " + std::string(key));
        return;
    }
    DInvoke timer;
    // Example: clock 12.5 and delay 10 give a due time of 22.5. With a delay of 0, a timer added
    // from a callback fires in the same Fire pass.
    timer.Set(key, std::move(func), clock_.CurTime() + delay);
    list_.push_back(std::move(timer));
}

void DInvokeManager::Fire() {
    // Index walk with the length and the clock read again each time: callbacks append, reset and
    // may move the clock.
    for (size_t i = 0; i < list_.size(); ++i) list_[i].Update(clock_.CurTime());
}

bool DInvokeManager::Pending(std::string_view key) const {
    for (const DInvoke& timer : list_) {
        // Keys need not be unique: one unfinished timer with the key is enough.
        if (!timer.IsEnd() && timer.GetKey() == key) return true;
    }
    return false;
}

void DInvokeManager::Cancel(std::string_view key) {
    for (DInvoke& timer : list_) {
        // Ends all unfinished timers with the key. They are marked, not erased, so the index walk
        // in Fire stays correct when a callback cancels.
        if (!timer.IsEnd() && timer.GetKey() == key) timer.SetEnd();
    }
}

void DInvokeManager::Invoke(std::string_view key, InvokeFunc func, float delay) {
    if (DInvokeManager* timers = Current("Invoke", key)) timers->Add(key, std::move(func), delay);
}

void DInvokeManager::Update() {
    if (DInvokeManager* timers = Current("Update")) timers->Fire();
}

bool DInvokeManager::IsInvoking(std::string_view key) {
    const DInvokeManager* timers = Current("IsInvoking", key);
    return timers && timers->Pending(key);
}

void DInvokeManager::RemoveInvoke(std::string_view key) {
    if (DInvokeManager* timers = Current("RemoveInvoke", key)) timers->Cancel(key);
}

void DInvokeManager::Reset() {
    if (DInvokeManager* timers = Current("Reset")) timers->Clear();
}

const std::vector<DInvoke>& DInvokeManager::InvokeList() {
    // A static empty list gives the returned reference something lasting to refer to when there is
    // no manager.
    static const std::vector<DInvoke> none;
    const DInvokeManager* timers = Current("InvokeList");
    return timers ? timers->Timers() : none;
}

}  // namespace Vesk::Mechanism
