#include "engine/platform/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace Engine {

namespace {

// 1970-01-01 in ticks since 0001-01-01.
constexpr std::int64_t UnixEpochTicks = 719'162LL * TimeSpan::TicksPerDay;

struct ClockState {
    std::mutex mutex;
    bool followVirtual = false;
    std::int64_t virtualTicks = 0;  // UTC, while following
    std::int64_t offsetTicks = 0;   // added to the system clock otherwise
    std::int64_t localOffsetTicks = WallClock::MachineLocalOffset().Ticks();
};

ClockState& Clock() {
    static ClockState state;
    return state;
}

std::int64_t SystemUtcTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

std::int64_t Clamp(std::int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

std::int64_t ReadUtcTicks(const ClockState& state) {
    return Clamp(state.followVirtual ? state.virtualTicks : SystemUtcTicks() + state.offsetTicks);
}

}  // namespace

DateTime WallClock::UtcNow() {
    ClockState& state = Clock();
    std::lock_guard lock(state.mutex);
    return DateTime(ReadUtcTicks(state), DateTimeKind::Utc);
}

DateTime WallClock::Now() {
    ClockState& state = Clock();
    std::lock_guard lock(state.mutex);
    return DateTime(Clamp(ReadUtcTicks(state) + state.localOffsetTicks), DateTimeKind::Local);
}

void WallClock::Set(DateTime utc) {
    ClockState& state = Clock();
    std::lock_guard lock(state.mutex);
    const std::int64_t ticks =
        utc.Kind() == DateTimeKind::Local ? Clamp(utc.Ticks() - state.localOffsetTicks) : utc.Ticks();
    if (state.followVirtual) {
        state.virtualTicks = ticks;
    } else {
        state.offsetTicks = ticks - SystemUtcTicks();
    }
}

void WallClock::FollowVirtualClock(bool follow) {
    ClockState& state = Clock();
    std::lock_guard lock(state.mutex);
    if (follow == state.followVirtual) return;
    const std::int64_t now = ReadUtcTicks(state);
    if (follow) {
        state.virtualTicks = now;
    } else {
        state.offsetTicks = now - SystemUtcTicks();
    }
    state.followVirtual = follow;
}

bool WallClock::FollowsVirtualClock() {
    ClockState& state = Clock();
    std::lock_guard lock(state.mutex);
    return state.followVirtual;
}

void WallClock::AdvanceVirtual(double seconds) {
    if (!std::isfinite(seconds)) return;
    ClockState& state = Clock();
    std::lock_guard lock(state.mutex);
    if (!state.followVirtual) return;
    const double ticks = seconds * static_cast<double>(TimeSpan::TicksPerSecond);
    const double room = static_cast<double>(DateTime::MaxTicks);
    state.virtualTicks = Clamp(state.virtualTicks + static_cast<std::int64_t>(std::llround(std::clamp(ticks, -room, room))));
}

void WallClock::SetLocalOffset(TimeSpan offset) {
    ClockState& state = Clock();
    std::lock_guard lock(state.mutex);
    state.localOffsetTicks = offset.Ticks();
}

TimeSpan WallClock::LocalOffset() {
    ClockState& state = Clock();
    std::lock_guard lock(state.mutex);
    return TimeSpan(state.localOffsetTicks);
}

TimeSpan WallClock::MachineLocalOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return TimeSpan::Zero();
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

void WallClock::Reset() {
    ClockState& state = Clock();
    std::lock_guard lock(state.mutex);
    state.followVirtual = false;
    state.virtualTicks = 0;
    state.offsetTicks = 0;
    state.localOffsetTicks = MachineLocalOffset().Ticks();
}

}  // namespace Engine
