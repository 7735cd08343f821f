#pragma once

#include "engine/platform/DateTime.h"

namespace Vesk::Zorb3::Time {

// Server times in seconds since 1970-01-01 00:00:00, as dates without a time zone.
class ConvertTime {
public:
    static Engine::DateTime Convert(double seconds) {
        return Engine::DateTime(1970, 1, 1, 0, 0, 0, Engine::DateTimeKind::Unspecified).AddSeconds(seconds);
    }
};

}  // namespace Vesk::Zorb3::Time
