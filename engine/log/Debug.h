#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogType { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogType type = LogType::Info;
    std::string message;
};

// Receives every line after the console and the captures. Runs on the thread that logged.
using LogListener = std::function<void(LogType type, std::string_view message)>;
using LogListenerToken = std::uint64_t;

// The engine's console. Lines go to stderr (unless muted), to every live capture and to every
// listener. Callable from any thread: the TCP connect worker logs too.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogType type, std::string_view message);
    // An error line with the type, message and stack lines of an Engine::Exception
    // (just what() for any other exception).
    static void LogException(const std::exception& e);

    // Lines a listener writes itself reach the console and captures but no listener, so a
    // listener that logs cannot recurse. Tokens are never reused; removing an unknown one is a no-op.
    static LogListenerToken AddListener(LogListener listener);
    static void RemoveListener(LogListenerToken token);

    // The client's pause request from code; headless there is nothing to pause.
    static void Break() {}

    // When false, lines still reach captures but not the console (tests keep their output clean).
    static void SetConsoleEnabled(bool enabled);
    static bool ConsoleEnabled();
};

// "debug"/"info", "warning" or "error" as the lowest type a console shows; none otherwise.
// The engine's lowest type is info: the debug traces are logged there.
std::optional<LogType> ParseLogLevel(std::string_view text);

// While it lives the console shows only lines of the level and above; captures and other
// listeners still get every line. The console is given back on every way out.
class ConsoleLevelScope {
public:
    explicit ConsoleLevelScope(LogType lowest);
    ~ConsoleLevelScope();
    ConsoleLevelScope(const ConsoleLevelScope&) = delete;
    ConsoleLevelScope& operator=(const ConsoleLevelScope&) = delete;

private:
    bool wasEnabled_;
    LogListenerToken token_ = 0;
};

// Records every line written while it lives. Tests read it instead of the console.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogType type) const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogType type, std::string_view fragment) const;
    size_t Count(LogType type) const;
    void Clear();

private:
    friend class Debug;
    void Add(LogType type, std::string_view message);

    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace Engine
