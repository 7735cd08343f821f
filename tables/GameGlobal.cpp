/*
 * Clamps statistics to the common rule limits, builds the device id and appends to the game log.
 * The limits are not kept here: both LimitStat forms ask DefaultCommonTBL through minStatusLimit
 * and maxStatusLimit on each call, so that table has to be loaded first. The hit timings are plain
 * members that stay 0 until Initialize sets them.
 */
#include "tables/GameGlobal.h"

#include "base/Format.h"
#include "base/text/Utf16.h"
#include "engine/log/Debug.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "tables/rules/DefaultCommonTBL.h"

#include <cmath>
#include <exception>
#include <limits>

namespace {

constexpr int DeviceIdLimit = 64;

// Toward zero, held inside int so a wild limit in the table cannot overflow the cast.
int TruncToInt(float value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // As a float this bound rounds up to 2147483648; the next float below it is 2147483520, which
    // still fits in int.
    if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

// Overwrites both timings, so a value changed during play lasts only until the next call.
void GameGlobal::Initialize() {
    swingHitTiming = 0.055f;
    buntHitTiming = 0.17f;
}

float GameGlobal::minStatusLimit() const { return DefaultCommonTBL::GetData(DefaultCommonData::Stat_Min); }

float GameGlobal::maxStatusLimit() const { return DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max); }

std::string GameGlobal::GetDeviceID() {
    std::string id =
        Text::Format("{0}_{1}", Engine::Platform::productName(), Engine::Platform::deviceUniqueIdentifier());
    // Characters as the server counts them: UTF-16 units.
    if (Text::Utf16Length(id) > DeviceIdLimit) id = Text::Utf16Substring(id, 0, DeviceIdLimit);
    return id;
}

float GameGlobal::LimitStat(float stat) {
    const GameGlobal& self = Inst();
    const float min = self.minStatusLimit();
    const float max = self.maxStatusLimit();
    if (stat < min) return min;
    if (stat > max) return max;
    return stat;
}

// With limits of 0.9 and 99.9 the range becomes 0 to 99, so a statistic of 120 gives 99.
int GameGlobal::LimitStat(int stat) {
    const GameGlobal& self = Inst();
    const int min = TruncToInt(self.minStatusLimit());
    const int max = TruncToInt(self.maxStatusLimit());
    if (stat < min) return min;
    if (stat > max) return max;
    return stat;
}

void GameGlobal::LogFile(std::string_view logString) {
    // The try covers building the path and the time stamp as well as the write, so either failure
    // ends as an error log.
    try {
        const std::string path = Engine::Paths::persistentDataPath() + "/GameLog.txt";
        const std::string stamp = Engine::WallClock::Now().ToString("yyyy-MM-dd HH:mm:ss");
        // A run that dies while logging (the crash report comes here) keeps every earlier line whole.
        if (!Engine::AtomicFile::Append(path, stamp + ", " + std::string(logString) + "\n", 0644)) {
            Engine::Debug::LogError(Text::Format("[LOG] The game log could not be written : {0}", path));
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Text::Format("[LOG] The game log could not be written : {0}", e.what()));
    }
}
