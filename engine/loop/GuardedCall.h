#pragma once

#include "engine/log/Debug.h"
#include "engine/object/Object.h"

#include <exception>
#include <string>
#include <string_view>

namespace Engine {

// Runs one engine-made call into object code. No exception leaves it: it is logged with the
// object's class and the call's name.
template <class F>
void GuardedCall(const Object& target, std::string_view what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogError("Exception in " + target.TypeName() + "." + std::string(what) + ": " + e.what());
    } catch (...) {
        Debug::LogError("Exception in " + target.TypeName() + "." + std::string(what));
    }
}

}  // namespace Engine
