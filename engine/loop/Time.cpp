/*
 * Reads and adjusts the shared frame clocks. Getters go through T() to the one TimeState, setters
 * write to that same state after limiting their argument. The clocks are held in double and
 * narrowed to float only on return, so a caller that needs precision late in a long run should use
 * the AsDouble forms.
 */
#include "engine/loop/Time.h"

#include <chrono>
#include <cmath>

namespace Engine {

double TimeState::WallSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

namespace {

const TimeState& T() { return TimeState::Get(); }

}  // namespace

// The choice of clock is made only here, so time() and timeSinceLevelLoad() also follow the fixed
// clock during a fixed step.
double Time::timeAsDouble() { return T().inFixedTimeStep ? T().fixedTime : T().time; }
float Time::time() { return static_cast<float>(timeAsDouble()); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
double Time::fixedTimeAsDouble() { return T().fixedTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Kept to the microsecond meant (0.05f is a little over 0.05), so steps line up with frames;
    // a zero step would never let the fixed loop end.
    const double meant = std::round(static_cast<double>(seconds) * 1e6) / 1e6;
    // 0.05f times 1e6 rounds to 50000, which divides back to 0.05. Zero and negative input end at
    // the 0.0001 floor.
    TimeState::Get().fixedDeltaTime = meant < 0.0001 ? 0.0001 : meant;
}
float Time::fixedUnscaledTime() { return static_cast<float>(T().fixedUnscaledTime); }
double Time::fixedUnscaledTimeAsDouble() { return T().fixedUnscaledTime; }
float Time::fixedUnscaledDeltaTime() { return static_cast<float>(T().fixedUnscaledDeltaTime); }
float Time::maximumDeltaTime() { return static_cast<float>(T().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) { TimeState::Get().maximumDeltaTime = seconds < 0.0001f ? 0.0001 : seconds; }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
// Zero is accepted; a negative scale becomes zero.
void Time::SetTimeScale(float scale) { TimeState::Get().timeScale = scale < 0.0f ? 0.0 : scale; }
int Time::frameCount() { return T().frameCount; }
double Time::realtimeSinceStartupAsDouble() {
    // With no wall origin the virtual clock answers, so two calls in one frame give the same
    // value.
    if (T().realtimeOrigin < 0.0) return T().unscaledTime;
    return TimeState::WallSeconds() - T().realtimeOrigin;
}
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
float Time::timeSinceLevelLoad() { return static_cast<float>(timeAsDouble() - T().levelLoadTime); }
bool Time::inFixedTimeStep() { return T().inFixedTimeStep; }

}  // namespace Engine
