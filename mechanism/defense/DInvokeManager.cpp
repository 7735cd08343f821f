#include "mechanism/defense/DInvokeManager.h"

#include "engine/log/Debug.h"
#include "mechanism/defense/DefenseManager.h"

#include <utility>

namespace Vesk::Mechanism {

namespace {

struct Timers {
    DefenseManager* dManager = nullptr;
    std::vector<DInvoke> list;
};

Timers& State() {
    static Timers timers;
    return timers;
}

}  // namespace

void DInvoke::Set(std::string_view k, InvokeFunc f, float time) {
    end = false;
    key = std::string(k);
    func = std::move(f);
    targetTime = time;
}

void DInvoke::Update(float time) {
    if (end || time < targetTime) return;
    end = true;
    // The callback may grow or empty the list that holds this timer: run a copy, touch nothing after.
    InvokeFunc run = func;
    if (run) run();
}

void DInvokeManager::SetManager(DefenseManager* manager) { State().dManager = manager; }

void DInvokeManager::Unbind(const DefenseManager* manager) {
    Timers& s = State();
    if (!manager || s.dManager != manager) return;
    s.dManager = nullptr;
    s.list.clear();
}

bool DInvokeManager::IsBound() { return State().dManager != nullptr; }

void DInvokeManager::Invoke(std::string_view key, InvokeFunc func, float delay) {
    Timers& s = State();
    if (!s.dManager) {
        Engine::Debug::LogError("DInvokeManager.Invoke : no defence manager runs the timers; dropped " + std::string(key));
        return;
    }
    if (!func) {
        Engine::Debug::LogWarning("[DEFENSE] Invoke without a callback ignored : " + std::string(key));
        return;
    }
    DInvoke timer;
    timer.Set(key, std::move(func), s.dManager->CurTime() + delay);
    s.list.push_back(std::move(timer));
}

void DInvokeManager::Update() {
    Timers& s = State();
    // Index walk with the length and the clock read again each time: callbacks append, reset and
    // may move the clock.
    for (size_t i = 0; s.dManager && i < s.list.size(); ++i) s.list[i].Update(s.dManager->CurTime());
}

bool DInvokeManager::IsInvoking(std::string_view key) {
    for (const DInvoke& timer : State().list) {
        if (!timer.IsEnd() && timer.GetKey() == key) return true;
    }
    return false;
}

void DInvokeManager::RemoveInvoke(std::string_view key) {
    for (DInvoke& timer : State().list) {
        if (!timer.IsEnd() && timer.GetKey() == key) timer.SetEnd();
    }
}

void DInvokeManager::Reset() { State().list.clear(); }

const std::vector<DInvoke>& DInvokeManager::InvokeList() { return State().list; }

}  // namespace Vesk::Mechanism
