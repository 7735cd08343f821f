#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The 32 scene layers by name, and masks built from names. Layers 0, 1, 2, 4 and 5 carry the
// engine's built-in names; the game names its own layers at start-up. Main thread only.
struct LayerMask {
    int value = 0;

    static constexpr int Count = 32;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view layerName);
    // Empty for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // The OR of the named layers' bits; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    template <class... Names>
    static int GetMask(const Names&... layerNames) {
        return GetMask({std::string_view(layerNames)...});
    }

    // False, changing nothing, outside 0..31 or for a built-in layer. An empty name clears it.
    static bool SetLayerName(int layer, std::string layerName);
    // Back to the built-in names only.
    static void ResetLayerNames();
    // Moves on at every change of a name, so masks kept by callers know when to look again.
    static std::uint32_t NamesVersion();
};

}  // namespace Engine
