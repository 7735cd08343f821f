#include "engine/log/Exception.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace Engine {

namespace {

// backtrace_symbols gives "module(mangled+0x1f) [0xaddr]"; unknown symbols leave the name empty.
std::string SymbolText(const char* raw) {
    std::string_view line(raw);
    const size_t open = line.find('(');
    const size_t plus = line.find('+', open == std::string_view::npos ? 0 : open);
    const size_t close = line.find(')', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || close == std::string_view::npos) return std::string(line);

    const size_t nameEnd = plus != std::string_view::npos && plus < close ? plus : close;
    const std::string mangled(line.substr(open + 1, nameEnd - open - 1));
    if (mangled.empty()) {
        std::string_view module = line.substr(0, open);
        const size_t slash = module.rfind('/');
        if (slash != std::string_view::npos) module.remove_prefix(slash + 1);
        return std::string(module) + std::string(line.substr(nameEnd, close - nameEnd));
    }
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : mangled;
}

// The runtime's start-up frames say nothing about the failure.
bool IsRuntimeStart(const char* raw) {
    const std::string_view line(raw);
    return line.find("/libc.so") != std::string_view::npos || line.starts_with("libc.so") ||
           line.find("__libc_start") != std::string_view::npos;
}

}  // namespace

Exception::Exception(std::string message, std::source_location where, void* throwSiteReturn)
    : message_(std::move(message)), where_(where) {
    CaptureStack(throwSiteReturn);
}

// The frames up to the one returning into the throw site's caller are this function, the
// constructor and the throw site itself (whose line the trace already starts with).
[[gnu::noinline]] void Exception::CaptureStack(void* throwSiteReturn) {
    constexpr int Extra = 8;
    void* raw[MaxFrames + Extra];
    const int count = backtrace(raw, MaxFrames + Extra);
    int first = 0;
    while (first < count && raw[first] != throwSiteReturn) ++first;
    if (first == count) first = count > 2 ? 2 : count;  // no match: drop this function and the constructor
    frameCount_ = std::min(count - first, MaxFrames);
    std::memcpy(frames_.data(), raw + first, sizeof(void*) * static_cast<size_t>(frameCount_));
}

std::vector<std::string> Exception::StackLines() const {
    std::vector<std::string> lines;
    lines.push_back("  at " + std::string(where_.function_name()) + " (" + where_.file_name() + ":" +
                    std::to_string(where_.line()) + ")");
    if (frameCount_ == 0) return lines;

    // A return address can lie just past its function's end (after a call that never returns),
    // so each is looked up one byte back, inside the call instruction.
    std::array<void*, MaxFrames> inside{};
    for (int i = 0; i < frameCount_; ++i) inside[i] = static_cast<char*>(frames_[i]) - 1;
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(inside.data(), frameCount_), &std::free);
    if (!symbols) return lines;

    for (int i = 0; i < frameCount_; ++i) {
        const char* raw = symbols.get()[i];
        if (IsRuntimeStart(raw)) break;
        const std::string symbol = SymbolText(raw);
        lines.push_back("  at " + symbol);
        if (symbol == "main") break;
    }
    return lines;
}

std::string Exception::StackTrace() const {
    std::string text;
    for (const std::string& line : StackLines()) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

std::string Exception::ToString() const {
    std::string text(TypeName());
    if (!message_.empty()) text += ": " + message_;
    return text + '\n' + StackTrace();
}

}  // namespace Engine
