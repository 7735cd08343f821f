#pragma once

#include "base/Singleton.h"

#include <string>
#include <string_view>

// Match-wide values that have no file of their own: the statistic limits (read from the common
// rule vector at every access), the look-ahead of the batting check, the hit distances, the
// game time scale the match restores after a pause, the device id and the game log file.
class GameGlobal : public Singleton<GameGlobal> {
public:
    // Runs at every game-play scene start.
    void Initialize();

    float minStatusLimit() const;
    float maxStatusLimit() const;

    // Seconds past the pitch time at which a swing or a bunt meets the ball on its path.
    float swingHitTiming = 0.0f;
    float buntHitTiming = 0.0f;

    // Metres, compared with the distance at which a batted ball first lands.
    static constexpr float inFieldDistance = 50.0f;
    static constexpr float outFieldDistance = 70.0f;
    static constexpr float bigHitDistance = 90.0f;
    static constexpr float bigHomerunDistance = 130.0f;

    // The last game time scale above 0 seen while a match runs.
    static inline float timeScale = 0.0f;

    // "<product name>_<device unique id>", at most 64 characters.
    static std::string GetDeviceID();

    // The statistic clamped to the limits; the integer form cuts both limits toward zero first.
    static float LimitStat(float stat);
    static int LimitStat(int stat);

    // Appends "yyyy-MM-dd HH:mm:ss, <logString>" as one line to GameLog.txt in the persistent
    // data folder, creating the file on first use. A failure is logged; nothing throws.
    static void LogFile(std::string_view logString);

protected:
    GameGlobal() = default;
};
