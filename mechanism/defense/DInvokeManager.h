#pragma once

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

// The defence's keyed timers, fired in scheduling order inside the defence manager's fixed step on
// its clock. Fired and cancelled timers stay in the list until Reset. Keys compare as exact text.
// Each defence manager holds its own; the static calls reach those of the running match's defence
// manager through the hub, and without one log an error naming them.
class DInvokeManager {
public:
    explicit DInvokeManager(const DefenseManager& clock) : clock_(clock) {}

    // Due at the clock + delay; ignored without a callback.
    void Add(std::string_view key, InvokeFunc func, float delay);
    void Fire();
    bool Pending(std::string_view key) const;
    void Cancel(std::string_view key);
    void Clear() { list_.clear(); }
    // Every timer since the last reset, in scheduling order.
    const std::vector<DInvoke>& Timers() const { return list_; }

    // The same on the running match's defence timers.
    static void Invoke(std::string_view key, InvokeFunc func, float delay);
    static void Update();
    static bool IsInvoking(std::string_view key);
    static void RemoveInvoke(std::string_view key);
    static void Reset();
    static const std::vector<DInvoke>& InvokeList();

private:
    // The running match's timers; null, and an error naming the call, without a defence manager.
    static DInvokeManager* Current(std::string_view call, std::string_view key = {});

    const DefenseManager& clock_;
    std::vector<DInvoke> list_;
};

}  // namespace Vesk::Mechanism
