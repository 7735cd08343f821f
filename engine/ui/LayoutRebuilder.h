#pragma once

namespace Engine {

class RectTransform;

// Rebuilds layouts: sizes are worked out bottom up (children before parents), horizontally
// first, then set top down (an object's own size before its children's), then the same
// vertically. A rebuild starts at the layout root: the topmost of the unbroken chain of
// parents that hold layout groups.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Queues the layout root of `rect` for the next pass; nothing when no controller is involved.
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void Rebuild(RectTransform& layoutRoot);
};

}  // namespace Engine
