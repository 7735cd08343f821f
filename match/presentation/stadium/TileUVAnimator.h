#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class MeshRenderer;
}

// Steps the main texture of its own mesh renderer through the frames of a sprite sheet, by the
// time since the scene loaded, while the renderer is visible. A sheet with no columns, rows or
// frames does nothing.
class TileUVAnimator : public Engine::MonoBehaviour {
public:
    void Start() override;
    void Update() override;

    int tile_x = 1;
    int tile_y = 1;
    float fps = 0.0f;
    Engine::Vector2 texScale_src{1.0f, 1.0f};
    Engine::Vector2 texScale_dst{1.0f, 1.0f};
    Engine::Ref<Engine::MeshRenderer> render;
    int currIndex = -1;
};
