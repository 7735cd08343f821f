#include "match/Log.h"

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"

namespace Vesk {

void Log::WriteError(std::string_view tag, const std::string& message) {
    // Values are passed as arguments, so braces in the tag or message are not read again.
    Engine::Debug::LogError(Text::Format("[G][{0:f5}]{1} : {2}", Engine::Time::realtimeSinceStartupAsDouble(), tag, message));
}

}  // namespace Vesk
