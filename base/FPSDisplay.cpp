/*
 * Counts frames in windows of just over one second and logs each total. Init must run first: until
 * it creates updateTime, OnUpdate returns false and AddTime drops its input.
 */
#include "base/FPSDisplay.h"

#include "base/Format.h"
#include "engine/loop/Time.h"

void FPSDisplay::Init() {
    timeA = Engine::Time::timeSinceLevelLoad();
    updateTime.emplace();
}

bool FPSDisplay::OnUpdate() {
    if (!updateTime) return false;
    const float now = Engine::Time::unscaledTime();
    if (now - timeA <= 1.0f) {
        ++fps;
        return true;
    }
    lastFPS = fps + 1;  // the frame that closes the window counts
    // Emptying the sums here makes the AddTime totals cover one window only.
    updateTime->clear();
    timeA = now;
    fps = 0;
    if (onLog) onLog(Text::Format("{0:0.} fps", lastFPS));
    return true;
}

void FPSDisplay::AddTime(const std::string& name, float seconds) {
    if (updateTime) (*updateTime)[name] += seconds;
}
