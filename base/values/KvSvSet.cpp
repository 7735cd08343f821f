/*
 * Reports a refused change; the constant false lets callers return it directly.
 */
#include "base/values/KvSvSet.h"

#include "engine/log/Debug.h"

namespace Vesk {

bool KvSvSet::LogBreak(std::string_view message) {
    Engine::Debug::LogError(message);
    Engine::Debug::Break();
    return false;
}

}  // namespace Vesk
