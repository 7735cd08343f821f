#pragma once

namespace Engine {

// The clocks of the frame loop. Scaled time follows the unscaled clock times timeScale;
// inside FixedUpdate, time and deltaTime read the fixed step's values. Headless, the
// unscaled clock is virtual: it moves by one frame delta per frame and by nothing else.
class Time {
public:
    static float time();
    static double timeAsDouble();
    // Inline, as every behaviour's frame reads the deltas.
    static float deltaTime();
    static float smoothDeltaTime() { return deltaTime(); }
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float unscaledDeltaTime();
    static float fixedTime();
    static double fixedTimeAsDouble();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedUnscaledTime();
    static double fixedUnscaledTimeAsDouble();
    static float fixedUnscaledDeltaTime();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeSinceLevelLoad();
    static bool inFixedTimeStep();
};

// What the loop writes into the clocks. Only the application and scene code use it.
struct TimeState {
    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedTime = 0.0;
    double fixedUnscaledTime = 0.0;
    double fixedUnscaledDeltaTime = 0.0;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    double timeScale = 1.0;
    double levelLoadTime = 0.0;
    double realtimeOrigin = -1.0;  // wall seconds at start-up in real-time pace; < 0 headless
    int frameCount = 0;
    bool inFixedTimeStep = false;

    static TimeState& Get() { return state_; }
    // Seconds on the machine's monotonic clock.
    static double WallSeconds();

private:
    static TimeState state_;
};

// Constant-initialised: no guard to test at each read.
inline TimeState TimeState::state_;

inline float Time::deltaTime() {
    const TimeState& t = TimeState::Get();
    return static_cast<float>(t.inFixedTimeStep ? t.fixedDeltaTime : t.deltaTime);
}

inline float Time::unscaledDeltaTime() {
    const TimeState& t = TimeState::Get();
    return static_cast<float>(t.inFixedTimeStep ? t.fixedUnscaledDeltaTime : t.unscaledDeltaTime);
}

inline float Time::fixedDeltaTime() { return static_cast<float>(TimeState::Get().fixedDeltaTime); }

}  // namespace Engine
