#pragma once

#include "engine/asset/LightProbes.h"
#include "engine/asset/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// One light-map index: its colour and its direction texture.
struct LightmapData {
    std::shared_ptr<Texture2D> lightmapColor;
    std::shared_ptr<Texture2D> lightmapDir;
};

// The scene's baked lighting: light maps by index and the light probes.
class LightmapSettings {
public:
    static const std::vector<LightmapData>& lightmaps() { return lightmaps_; }
    static void SetLightmaps(std::vector<LightmapData> maps) { lightmaps_ = std::move(maps); }
    static const std::shared_ptr<LightProbes>& lightProbes() { return lightProbes_; }
    static void SetLightProbes(std::shared_ptr<LightProbes> probes) { lightProbes_ = std::move(probes); }
    // No baked lighting, between runs.
    static void Reset() {
        lightmaps_.clear();
        lightProbes_.reset();
    }

private:
    static inline std::vector<LightmapData> lightmaps_;
    static inline std::shared_ptr<LightProbes> lightProbes_;
};

}  // namespace Engine
