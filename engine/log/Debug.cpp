/*
 * Sends each line out in a fixed order: live captures, then stderr while the console flag is on,
 * then listeners. The severity helpers and LogException all end in Write, which does this on the
 * calling thread. The lists and the flag are function-local statics, so code that logs during
 * static initialisation finds them ready. Captures are filled under their mutex, while listeners
 * are called with neither mutex held. ConsoleLevelScope builds on the same parts: it turns the
 * console off and registers a listener that prints in its place.
 */
#include "engine/log/Debug.h"

#include "engine/log/Exception.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <utility>

namespace Engine {

namespace {

std::mutex& CapturesMutex() {
    static std::mutex m;
    return m;
}

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> c;
    return c;
}

std::atomic<bool>& ConsoleFlag() {
    static std::atomic<bool> enabled{true};
    return enabled;
}

struct ListenerEntry {
    LogListenerToken token;
    std::shared_ptr<const LogListener> listener;
};

std::mutex& ListenersMutex() {
    static std::mutex m;
    return m;
}

std::vector<ListenerEntry>& Listeners() {
    static std::vector<ListenerEntry> l;
    return l;
}

// Per thread, so a line from another thread still reaches the listeners while one runs here.
thread_local bool inListener = false;

// Walks a snapshot, so a listener may add or remove listeners (itself included). The snapshot's
// room is kept per thread, as nothing notifies again while listeners run: a line logged costs
// no allocation.
void NotifyListeners(LogType type, std::string_view message) {
    // Also protects the snapshot: a nested pass on this thread would append to the vector the
    // outer loop is walking, then clear it.
    if (inListener) return;
    thread_local std::vector<std::shared_ptr<const LogListener>> snapshot;
    {
        // Released before the calls, as a listener that adds or removes one takes this same
        // non-recursive mutex.
        std::lock_guard lock(ListenersMutex());
        if (Listeners().empty()) return;
        // The shared pointer keeps a callback alive until the pass ends, even if it is removed
        // meanwhile.
        for (const auto& entry : Listeners()) snapshot.push_back(entry.listener);
    }
    inListener = true;
    for (const auto& listener : snapshot) {
        try {
            (*listener)(type, message);
        } catch (...) {
            // A failing listener must not take the logging thread down with it.
        }
    }
    inListener = false;
    // A removed listener is let go of now, not at the next line.
    snapshot.clear();
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning: return "[warning] ";
        case LogType::Error: return "[error] ";
        default: return "";
    }
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::Write(LogType type, std::string_view message) {
    {
        std::lock_guard lock(CapturesMutex());
        for (LogCapture* capture : Captures()) capture->Add(type, message);
    }
    if (ConsoleFlag().load()) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
    }
    NotifyListeners(type, message);
}

void Debug::LogException(const std::exception& e) {
    // The trace spans several lines but goes out as one entry, so a capture counts one error.
    if (const auto* engineException = dynamic_cast<const Exception*>(&e)) {
        LogError(engineException->ToString());
    } else {
        LogError(e.what());
    }
}

LogListenerToken Debug::AddListener(LogListener listener) {
    // Starts at 1, leaving 0 free for ConsoleLevelScope to mean that it added no listener.
    static std::atomic<LogListenerToken> next{1};
    const LogListenerToken token = next.fetch_add(1);
    std::lock_guard lock(ListenersMutex());
    Listeners().push_back({token, std::make_shared<const LogListener>(std::move(listener))});
    return token;
}

// Does not wait for running calls: a pass that already holds its snapshot still calls the removed
// listener.
void Debug::RemoveListener(LogListenerToken token) {
    std::lock_guard lock(ListenersMutex());
    auto& all = Listeners();
    all.erase(std::remove_if(all.begin(), all.end(), [&](const ListenerEntry& e) { return e.token == token; }),
              all.end());
}

std::optional<LogType> ParseLogLevel(std::string_view text) {
    if (text == "debug" || text == "info") return LogType::Info;
    if (text == "warning") return LogType::Warning;
    if (text == "error") return LogType::Error;
    return std::nullopt;
}

ConsoleLevelScope::ConsoleLevelScope(LogType lowest) : wasEnabled_(Debug::ConsoleEnabled()) {
    // An inner scope finds the console already off and changes nothing: Warning inside Error still
    // shows errors only. A muted console likewise stays muted.
    if (!wasEnabled_ || lowest == LogType::Info) return;
    Debug::SetConsoleEnabled(false);
    token_ = Debug::AddListener([lowest](LogType type, std::string_view message) {
        // Relies on the enum's rising order: with lowest Error (2), a Warning (1) is dropped.
        if (static_cast<int>(type) < static_cast<int>(lowest)) return;
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
    });
}

ConsoleLevelScope::~ConsoleLevelScope() {
    if (!token_) return;
    // Goes first, so no line logged between the two steps is printed by both listener and console.
    Debug::RemoveListener(token_);
    Debug::SetConsoleEnabled(wasEnabled_);
}

void Debug::SetConsoleEnabled(bool enabled) { ConsoleFlag().store(enabled); }
bool Debug::ConsoleEnabled() { return ConsoleFlag().load(); }

LogCapture::LogCapture() {
    std::lock_guard lock(CapturesMutex());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    // Waits out a Write that is filling the captures; afterwards none can reach this object.
    std::lock_guard lock(CapturesMutex());
    auto& all = Captures();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void LogCapture::Add(LogType type, std::string_view message) {
    std::lock_guard lock(mutex_);
    entries_.push_back({type, std::string(message)});
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        if (e.type == type) out.push_back(e.message);
    }
    return out;
}

// Case-sensitive; an empty fragment matches as soon as there is an entry.
bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.type == type && e.message.find(fragment) != std::string::npos;
    });
}

size_t LogCapture::Count(LogType type) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.type == type; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace Engine
