#pragma once

#include "base/values/IAction.h"

#include <memory>
#include <unordered_map>

// The registry of numbered moves. It shares the actions with whoever registered them.
class AppMove {
public:
    static void Initialize() {}
    // A key already present throws ArgumentException; the first action stays.
    static void Add(int key, std::shared_ptr<IAction> action);
    // A missing key is logged as an error.
    static void Action(int key);
    static void Clear();
    static bool Contains(int key) { return dicMove.contains(key); }

private:
    static inline std::unordered_map<int, std::shared_ptr<IAction>> dicMove;
};
