#pragma once

#include <vector>

namespace Engine {

class Canvas;
class RectTransform;

// The trees under the enabled root canvases as last recorded: every object, in walk order, with
// its child count. Checking them is a walk of pointer compares with no component lookups, so the
// layout pass and the drawing order can tell that nothing under a canvas was moved, re-ordered,
// added or removed since, without redoing their own work. A canvas that stops being a root, or
// starts being one, always shows as a changed child list in one of these trees; canvases enabled
// or disabled show through Canvas::enabledVersion. Not seen here: changes of a root's own
// parent, and activation (graphics and canvases hear of that through their OnEnable and OnDisable).
class CanvasTreeShape {
public:
    // True when the trees are as last recorded.
    static bool Holds();
    static void Record();
    // Changes at every Record.
    static unsigned id();
    // The recorded root canvases, in the order they were enabled; while Holds, these are the
    // root canvases.
    static const std::vector<const Canvas*>& roots();
    // The rect transforms of the recorded root canvases (null for a plain transform), in the
    // order the canvases were enabled.
    static const std::vector<RectTransform*>& rootRects();
};

}  // namespace Engine
