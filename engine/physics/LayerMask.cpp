/*
 * Holds one table of layer names for the whole process, with a counter that the setters move on
 * after changing it. Lookups scan the table, and GetMask builds its bits from them.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace Engine {

namespace {

// Layer 3 is not built in, so it can be named like 6 and up.
constexpr bool IsBuiltIn(int layer) { return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5; }

std::array<std::string, LayerMask::Count> BuiltInNames() {
    std::array<std::string, LayerMask::Count> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::Count>& Names() {
    static std::array<std::string, LayerMask::Count> names = BuiltInNames();
    return names;
}

std::uint32_t& Version() {
    static std::uint32_t version = 0;
    return version;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (layerName.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < Count; ++i) {
        // If two layers share a name, the lowest wins.
        if (names[static_cast<size_t>(i)] == layerName) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    for (std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        // The shift is unsigned so that layer 31 fits. "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, std::string layerName) {
    if (layer < 0 || layer >= Count || IsBuiltIn(layer)) return false;
    Names()[static_cast<size_t>(layer)] = std::move(layerName);
    ++Version();
    return true;
}

void LayerMask::ResetLayerNames() {
    Names() = BuiltInNames();
    ++Version();
}

std::uint32_t LayerMask::NamesVersion() { return Version(); }

}  // namespace Engine
