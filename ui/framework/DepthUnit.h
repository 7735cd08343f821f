#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class Canvas;
}

// One full-screen layer of a UI root: its canvas draws at the layer's depth, above the layers
// of lower depths.
class DepthUnit : public Engine::MonoBehaviour {
public:
    // The canvas sorts by itself, at the depth.
    void SetDepth(int value);

    Engine::Ref<Engine::Canvas> canvas;  // set in the layer template
    int depth = 0;
};
