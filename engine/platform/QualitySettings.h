#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

// "Disable", "HardOnly", "All".
std::string_view ToString(ShadowQuality quality);

// The rendering quality levels. Nothing draws; the state is kept so the game's choices can be
// read back. Choosing a level applies its preset (shadows, shadow distance, vertical sync),
// after which each setting may be changed on its own. Main thread only.
class QualitySettings {
public:
    static std::vector<std::string> names();
    static int GetQualityLevel();
    // Clamped to the levels there are.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

    static ShadowQuality shadows();
    static void SetShadows(ShadowQuality shadows);
    static float shadowDistance();
    static void SetShadowDistance(float distance);
    static int vSyncCount();
    static void SetVSyncCount(int count);

    // The six default levels, "Very Low" to "Ultra", at "Ultra".
    static void Reset();
};

}  // namespace Engine
