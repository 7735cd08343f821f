#pragma once

#include "engine/log/Debug.h"
#include "engine/object/Object.h"

#include <exception>
#include <string>
#include <string_view>

namespace Engine {

// The error a guarded call logs for an exception (null: not a std::exception).
inline void LogGuardedException(const Object& target, std::string_view what, const std::exception* e) {
    std::string text = "Exception in " + target.TypeName() + "." + std::string(what);
    if (e) text.append(": ").append(e->what());
    Debug::LogError(text);
}

// Runs one engine-made call into object code. No exception leaves it: it is logged with the
// object's class and the call's name.
template <class F>
void GuardedCall(const Object& target, std::string_view what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogGuardedException(target, what, &e);
    } catch (...) {
        LogGuardedException(target, what, nullptr);
    }
}

}  // namespace Engine
