#pragma once

#include "base/Format.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Vesk {

// The tagged logger: "[G][<seconds since start, 5 decimals>]<tag> : <message>".
// A call never throws: when the format does not fit its arguments, the raw format is written
// followed by the arguments.
class Log {
public:
    // A tag that may be null.
    class Tag {
    public:
        Tag(std::nullptr_t) {}
        Tag(const char* text) : text_(text ? std::string_view(text) : std::string_view()) {}
        Tag(std::string_view text) : text_(text) {}
        Tag(const std::string& text) : text_(text) {}

        std::string_view text() const { return text_; }

    private:
        std::string_view text_;
    };

    template <class... Args>
    static void Output(Tag tag, std::string_view format, const Args&... args) {
        Write(Level::Info, tag.text(), format, List(args...));
    }
    template <class... Args>
    static void Warning(Tag tag, std::string_view format, const Args&... args) {
        Write(Level::Warning, tag.text(), format, List(args...));
    }
    template <class... Args>
    static void Error(Tag tag, std::string_view format, const Args&... args) {
        Write(Level::Error, tag.text(), format, List(args...));
    }
    template <class... Args>
    static void OnIngame(Tag tag, std::string_view format, const Args&... args) {
        const std::string ingame = "[INGAME]" + std::string(tag.text());
        Output(std::string_view(ingame), format, args...);
    }

    // The message: the format filled from the arguments, or the raw format and the arguments
    // when the placeholders do not fit them.
    static std::string Message(std::string_view format, std::span<const Text::FormatArg> args);

private:
    enum class Level { Info, Warning, Error };

    template <class... Args>
    struct ArgList {
        Text::FormatArg items[sizeof...(Args) == 0 ? 1 : sizeof...(Args)];
        std::size_t count;
        std::span<const Text::FormatArg> span() const { return {items, count}; }
    };
    template <class... Args>
    static ArgList<Args...> List(const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return ArgList<>{{Text::FormatArg(0)}, 0};
        } else {
            return ArgList<Args...>{{Text::FormatArg(args)...}, sizeof...(Args)};
        }
    }
    template <class L>
    static void Write(Level level, std::string_view tag, std::string_view format, const L& list) {
        WriteLine(level, tag, Message(format, list.span()));
    }
    static void WriteLine(Level level, std::string_view tag, const std::string& message);
};

}  // namespace Vesk
