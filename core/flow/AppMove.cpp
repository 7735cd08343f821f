/*
 * Keeps numbered actions in one static map and runs them by key.
 */
#include "core/flow/AppMove.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/log/Exception.h"

void AppMove::Add(int key, std::shared_ptr<IAction> action) {
    // When the key exists, try_emplace leaves the stored action alone and returns false in second.
    if (!dicMove.try_emplace(key, std::move(action)).second)
        throw Engine::ArgumentException("An item with the same key has already been added.");
}

void AppMove::Action(int key) {
    auto it = dicMove.find(key);
    if (it == dicMove.end()) {
        Engine::Debug::LogError(Text::Format("[MOVE] action({0}) isn't exites!", key));
        return;
    }
    // Held across the call: the action may change the registry.
    const std::shared_ptr<IAction> action = it->second;
    // A null action can be registered: Contains then reports its key, but running it does nothing.
    if (action) action->Action();
}

void AppMove::Clear() { dicMove.clear(); }
