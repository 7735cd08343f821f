#pragma once

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class Transform;

// The order in which the graphics of every enabled root canvas would draw: root canvases by
// sorting order, then in hierarchy order; inside a root, each batch (the root and every nested
// canvas with override sorting) by its sorting order, a nested batch after its parent on equal
// order; inside a batch, hierarchy order. Worked out at every pass and before hit tests, into
// storage that is kept, so it allocates nothing once warm.
class CanvasDrawOrder {
public:
    struct Drawn {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;         // the nearest canvas
        Canvas* sortingCanvas = nullptr;  // the batch it draws in
        int depth = 0;                    // its place in its root canvas's drawing
    };

    static void Build();
    // In drawing order, root after root.
    static const std::vector<Drawn>& drawn();
    static unsigned generation();

private:
    static void Walk(Transform* t, Canvas* nearest, Canvas* batch, bool isBatchRoot);
};

}  // namespace Engine
