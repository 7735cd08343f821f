/*
 * Copies message, type name and stack trace out of an exception on construction, and joins them
 * into text on request. Engine exceptions supply their own type name and trace, while others get a
 * demangled type name and no trace.
 */
#include "core/app/ExceptionParser.h"

#include "engine/log/Exception.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace {

std::string TypeNameOf(const std::exception& e) {
    if (const auto* engine = dynamic_cast<const Engine::Exception*>(&e)) return std::string(engine->TypeName());
    int status = 0;
    // The demangler returns a malloc buffer, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(e).name());
}

std::string TraceOf(const std::exception& e) {
    const auto* engine = dynamic_cast<const Engine::Exception*>(&e);
    return engine ? engine->StackTrace() : std::string();
}

}  // namespace

ExceptionParser::ExceptionParser(const std::exception& handler)
    : message_(handler.what()), typeName_(TypeNameOf(handler)), stackTrace_(TraceOf(handler)) {}

ExceptionParser::ExceptionParser(std::string message, std::string typeName, std::string stackTrace)
    : message_(std::move(message)), typeName_(std::move(typeName)), stackTrace_(std::move(stackTrace)) {}

// The limit counts lines read, not lines shown, so a skipped line uses up one of the eleven. An
// empty trace leaves just the message and type.
std::string ExceptionParser::ToString() const {
    std::string text = "Exception Message : " + message_ + "\nException Type : " + typeName_;
    constexpr int LinesShown = 11;
    std::string_view rest = stackTrace_;
    for (int i = 0; i < LinesShown && !rest.empty(); ++i) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t in = line.find(" in ");
        if (in == std::string_view::npos || in == 0) continue;
        // "Foo.Bar (int x) in /a.cs:3" is cut to "Foo.Bar (int x)" here and to "Foo.Bar " below,
        // keeping the space before the parenthesis.
        line = line.substr(0, in);
        if (const std::size_t paren = line.find('('); paren != std::string_view::npos && paren > 0) {
            line = line.substr(0, paren);
        }
        text += '\n';
        text += line;
    }
    return text;
}
