/*
 * Holds one current set of quality values, started from and reset to the last entry of a fixed
 * preset table. Choosing a level copies its preset over the current values, while the single
 * setters change one value and leave the level number as it was. An override therefore lasts only
 * until the next SetQualityLevel or Reset.
 */
#include "engine/platform/QualitySettings.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

struct Level {
    const char* name;
    ShadowQuality shadows;
    float shadowDistance;
    int vSyncCount;
};

// The position in this table is the level number that callers pass and read back, and the last
// entry is the default, so reordering or appending changes both.
constexpr std::array<Level, 6> Levels = {{
    {"Very Low", ShadowQuality::Disable, 15.0f, 0},
    {"Low", ShadowQuality::Disable, 20.0f, 0},
    {"Medium", ShadowQuality::HardOnly, 20.0f, 1},
    {"High", ShadowQuality::All, 40.0f, 1},
    {"Very High", ShadowQuality::All, 70.0f, 1},
    {"Ultra", ShadowQuality::All, 150.0f, 1},
}};

struct QualityState {
    int level = static_cast<int>(Levels.size()) - 1;
    ShadowQuality shadows = Levels.back().shadows;
    float shadowDistance = Levels.back().shadowDistance;
    int vSyncCount = Levels.back().vSyncCount;
};

QualityState& Quality() {
    static QualityState state;
    return state;
}

}  // namespace

std::string_view ToString(ShadowQuality quality) {
    switch (quality) {
        case ShadowQuality::Disable: return "Disable";
        case ShadowQuality::HardOnly: return "HardOnly";
        case ShadowQuality::All: return "All";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "Unknown";
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const Level& level : Levels) out.emplace_back(level.name);
    return out;
}

int QualitySettings::GetQualityLevel() { return Quality().level; }

// Headless there is no expensive change to make or defer, so the flag changes nothing.
void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    QualityState& s = Quality();
    // Out-of-range numbers go to the nearest end: -1 selects level 0 and 9 selects level 5. Index
    // 3 then gives shadows All, distance 40 and a vSyncCount of 1.
    s.level = std::clamp(index, 0, static_cast<int>(Levels.size()) - 1);
    const Level& preset = Levels[static_cast<size_t>(s.level)];
    s.shadows = preset.shadows;
    s.shadowDistance = preset.shadowDistance;
    s.vSyncCount = preset.vSyncCount;
}

ShadowQuality QualitySettings::shadows() { return Quality().shadows; }
void QualitySettings::SetShadows(ShadowQuality shadows) { Quality().shadows = shadows; }
float QualitySettings::shadowDistance() { return Quality().shadowDistance; }
void QualitySettings::SetShadowDistance(float distance) { Quality().shadowDistance = distance; }
int QualitySettings::vSyncCount() { return Quality().vSyncCount; }
// Limited to 0 through 4, so 7 is stored as 4.
void QualitySettings::SetVSyncCount(int count) { Quality().vSyncCount = std::clamp(count, 0, 4); }

void QualitySettings::Reset() { Quality() = QualityState(); }

}  // namespace Engine
