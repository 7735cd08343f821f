#pragma once

#include "base/scene/IState.h"
#include "engine/log/Exception.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// A state machine whose states are IState objects registered under the values of the
// enumeration T. The states belong to whoever registers them; the manager only points at them.
// A new manager stands on the key whose numeric value is 0.
template <class T, class KeyEqual = std::equal_to<T>>
class TStateManager {
public:
    explicit TStateManager(KeyEqual comparer = KeyEqual()) : equal_(std::move(comparer)) {}

    bool Initialize() { return true; }

    // Leaves the current state and forgets every object; the keys keep the last states.
    void Destroy() {
        if (currentObject_) currentObject_->Exit();
        currentObject_ = nullptr;
        previousObject_ = nullptr;
        m_dicState.clear();
    }

    void Update() {
        if (currentObject_) currentObject_->Execute();
    }

    // A key registered twice is the caller's fault; the first registration stays.
    void Add(T eState, IState* oState) {
        if (Slot(eState) != m_dicState.end())
            throw Engine::ArgumentException("An item with the same key has already been added.");
        m_dicState.emplace_back(eState, oState);
    }

    void Remove(T eState) {
        auto it = Slot(eState);
        if (it != m_dicState.end()) m_dicState.erase(it);
    }

    IState* Find(T eState) const {
        auto it = Slot(eState);
        return it == m_dicState.end() ? nullptr : it->second;
    }

    bool IsState(T eState) const { return equal_(currentState_, eState); }

    // An unregistered key is still a change: the manager then stands on it with no object.
    bool ChangeState(T eState, bool forced = false) {
        if (!forced && IsState(eState)) return false;
        if (currentObject_) currentObject_->Exit();
        previousState_ = currentState_;
        previousObject_ = currentObject_;
        currentState_ = eState;
        currentObject_ = Find(eState);
        if (currentObject_) currentObject_->Enter();
        return true;
    }

    T currentState() const { return currentState_; }
    IState* currentObject() const { return currentObject_; }
    T previousState() const { return previousState_; }
    IState* previousObject() const { return previousObject_; }

private:
    using Entries = std::vector<std::pair<T, IState*>>;

    // A handful of states per machine, so a list searched with the caller's comparer is enough.
    typename Entries::iterator Slot(T key) {
        return std::find_if(m_dicState.begin(), m_dicState.end(),
                            [&](const auto& entry) { return equal_(entry.first, key); });
    }
    typename Entries::const_iterator Slot(T key) const {
        return std::find_if(m_dicState.begin(), m_dicState.end(),
                            [&](const auto& entry) { return equal_(entry.first, key); });
    }

    KeyEqual equal_;
    Entries m_dicState;
    T currentState_{};
    IState* currentObject_ = nullptr;
    T previousState_{};
    IState* previousObject_ = nullptr;
};
