#pragma once

#include "base/Singleton.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Mechanism {

class DefenseManager;

using InvokeFunc = std::function<void()>;

// One keyed one-shot timer on the defence clock.
class DInvoke {
public:
    void Set(std::string_view key, InvokeFunc func, float time);
    // Fires once `time` reaches the target: marked ended first, so the callback may schedule the
    // same key again.
    void Update(float time);

    const std::string& GetKey() const { return key; }
    bool IsEnd() const { return end; }
    void SetEnd() { end = true; }
    float TargetTime() const { return targetTime; }

private:
    std::string key;
    float targetTime = 0.0f;
    InvokeFunc func;
    bool end = false;
};

// The defence's keyed timers, one list for the whole mechanism, fired in scheduling order inside
// the defence manager's fixed step on its clock. Fired and cancelled timers stay in the list until
// Reset. Keys compare as exact text. All static; the bound defence manager is not owned and
// unbinds itself when it goes.
class DInvokeManager : public Singleton<DInvokeManager> {
public:
    static void SetManager(DefenseManager* manager);
    // Drops the binding and every timer when `manager` is the bound one.
    static void Unbind(const DefenseManager* manager);
    static bool IsBound();

    // Due at the bound clock + delay; ignored while nothing is bound or without a callback.
    static void Invoke(std::string_view key, InvokeFunc func, float delay);
    static void Update();
    static bool IsInvoking(std::string_view key);
    static void RemoveInvoke(std::string_view key);
    static void Reset();
    // Every timer since the last reset, in scheduling order.
    static const std::vector<DInvoke>& InvokeList();

protected:
    DInvokeManager() = default;
};

}  // namespace Vesk::Mechanism
