#pragma once

#include "engine/asset/Material.h"
#include "engine/math/Color.h"

#include <memory>

namespace Engine {

// The scene-wide render state the game sets: the ambient light colour and the sky material.
class RenderSettings {
public:
    static Color ambientLight() { return ambientLight_; }
    static void SetAmbientLight(Color value) { ambientLight_ = value; }
    // Null when the scene has no sky.
    static const std::shared_ptr<Material>& skybox() { return skybox_; }
    static void SetSkybox(std::shared_ptr<Material> material) { skybox_ = std::move(material); }
    // Back to the defaults, between runs.
    static void Reset() {
        ambientLight_ = DefaultAmbient;
        skybox_.reset();
    }

private:
    static constexpr Color DefaultAmbient{0.2f, 0.2f, 0.2f, 1.0f};
    static inline Color ambientLight_ = DefaultAmbient;
    static inline std::shared_ptr<Material> skybox_;
};

}  // namespace Engine
