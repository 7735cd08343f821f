#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace Engine {

// How long a transfer may go without receiving a byte before it fails, and the clock that
// measures it. A server that sends its headers and then nothing would otherwise hold a
// download for ever. The clock is the steady one unless a test hands in one it moves itself.
struct StallLimit {
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds DefaultTimeout{30000};

    // Zero or less: no limit.
    std::chrono::milliseconds timeout = DefaultTimeout;
    std::function<Clock::time_point()> clock;

    Clock::time_point Now() const { return clock ? clock() : Clock::now(); }
    bool Limited() const { return timeout.count() > 0; }
    // "30 s", or "250 ms" for a limit that is no whole number of seconds.
    std::string TimeoutText() const {
        const long long ms = timeout.count();
        return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
    }
};

}  // namespace Engine
