#pragma once

#include "engine/asset/Material.h"
#include "engine/math/Vector2.h"
#include "engine/object/MonoBehaviour.h"

#include <memory>

// Scrolls the main texture of its own mesh renderer's material instance at a steady speed in
// real time, so the scroll ignores the game speed.
class UVanimator : public Engine::MonoBehaviour {
public:
    enum class UV_dir : int { Horizontal = 0, Vertical = 1 };

    void Start() override;
    void LateUpdate() override;

    std::shared_ptr<Engine::Material> mtrl;
    Engine::Vector2 offset{0.0f, 0.0f};
    float speed = 0.0f;
    UV_dir dir = UV_dir::Horizontal;
};
