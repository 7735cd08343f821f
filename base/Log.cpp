/*
 * Turns a tagged log call into one line for the engine's log. Message checks the format's
 * placeholders against the argument count and fills the format only when they fit, so a bad format
 * still leaves its text and its values in the log. WriteLine then adds the time and the tag and
 * picks the engine call for the level.
 */
#include "base/Log.h"

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"

#include <cctype>

namespace Vesk {

namespace {

// True when every brace is escaped or opens a well-formed placeholder whose index has an argument.
bool PlaceholdersFit(std::string_view format, std::size_t count) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                ++i;
                continue;
            }
            return false;
        }
        if (c != '{') continue;
        if (i + 1 < format.size() && format[i + 1] == '{') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t index = 0;
        bool digits = false;
        while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) {
            index = index * 10 + static_cast<std::size_t>(format[j] - '0');
            // Stops while the number is still small, so a long run of digits cannot overflow: with
            // 2 arguments, {12} fails at its second digit. An index equal to the count passes here
            // and is refused after the loop.
            if (index > count) return false;
            digits = true;
            ++j;
        }
        if (!digits || index >= count) return false;
        const std::size_t close = format.find('}', j);
        if (close == std::string_view::npos) return false;
        const std::string_view rest = format.substr(j, close - j);
        // A brace inside a placeholder, as in {0:{1}}, is refused.
        if (rest.find('{') != std::string_view::npos) return false;
        if (!rest.empty() && rest.front() != ',' && rest.front() != ':') return false;
        i = close;
    }
    return true;
}

}  // namespace

std::string Log::Message(std::string_view format, std::span<const Text::FormatArg> args) {
    if (PlaceholdersFit(format, args.size())) return Text::FormatList(format, args);
    std::string raw(format);
    // The format's own braces stay as written; each argument follows after a space.
    for (const Text::FormatArg& arg : args) raw += " " + Text::ToString(arg);
    return raw;
}

void Log::WriteLine(Level level, std::string_view tag, const std::string& message) {
    // Values are passed as arguments, so braces in the tag or message are not read again.
    const std::string line =
        Text::Format("[G][{0:f5}]{1} : {2}", Engine::Time::realtimeSinceStartupAsDouble(), tag, message);
    switch (level) {
        case Level::Info: Engine::Debug::Log(line); break;
        case Level::Warning: Engine::Debug::LogWarning(line); break;
        case Level::Error: Engine::Debug::LogError(line); break;
    }
}

}  // namespace Vesk
