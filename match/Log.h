#pragma once

#include "core/Format.h"

#include <string>
#include <string_view>

namespace Vesk {

// The tagged logger: "[G][<seconds since start, 5 decimals>]<tag> : <message>".
class Log {
public:
    template <class... Args>
    static void Error(std::string_view tag, std::string_view format, const Args&... args) {
        WriteError(tag, Text::Format(format, args...));
    }

private:
    static void WriteError(std::string_view tag, const std::string& message);
};

}  // namespace Vesk
