#pragma once

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class Transform;

// The order in which the graphics of every enabled root canvas would draw: root canvases by
// sorting order, then in hierarchy order; inside a root, each batch (the root and every nested
// canvas with override sorting) by its sorting order, a nested batch after its parent on equal
// order; inside a batch, hierarchy order. Asked for at every pass and before hit tests, and
// worked out again only when something it rests on changed: graphics or canvases coming or
// going (they mark it dirty), canvas sorting settings (likewise), or the trees under the
// canvases (CanvasTreeShape). Storage is kept, so it allocates nothing once warm.
class CanvasDrawOrder {
public:
    struct Drawn {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;         // the nearest canvas
        Canvas* sortingCanvas = nullptr;  // the batch it draws in
        int depth = 0;                    // its place in its root canvas's drawing
    };

    // Brings the order up to date. `treesChecked`: the caller has just checked CanvasTreeShape
    // (recording it when it did not hold), with nothing run since.
    static void Build(bool treesChecked = false);
    // Something the order rests on changed; the next Build works it out again.
    static void MarkDirty();
    // In drawing order, root after root.
    static const std::vector<Drawn>& drawn();
    static unsigned generation();

private:
    static bool RootsStillInOrder();
    static void Rebuild();
    static void Walk(Transform* t, Canvas* nearest, Canvas* batch, bool isBatchRoot);
};

}  // namespace Engine
