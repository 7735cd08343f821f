#include "engine/log/Debug.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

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
}

void Debug::SetConsoleEnabled(bool enabled) { ConsoleFlag().store(enabled); }
bool Debug::ConsoleEnabled() { return ConsoleFlag().load(); }

LogCapture::LogCapture() {
    std::lock_guard lock(CapturesMutex());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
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
