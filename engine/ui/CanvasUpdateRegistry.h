#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <vector>

namespace Engine {

class Component;
class RectTransform;
class Transform;

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

// Something the layout pass rebuilds: layout roots, scroll views, graphics.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual Transform* elementTransform() const = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}

private:
    friend class CanvasUpdateRegistry;
    bool layoutQueued_ = false;
    bool graphicQueued_ = false;
};

// The layout pass that runs once a frame after the late updates (and at once through
// Canvas::ForceUpdateCanvases): root canvases take the screen's size, rect transforms follow
// parents that changed, layout groups notice changed children, then the queued layout
// rebuilds run (parents before children), then the queued graphic rebuilds, then the drawing
// order is brought up to date. Queues keep their storage, so steady frames allocate nothing;
// the walk that brings rect transforms in line is skipped while the trees are unchanged.
class CanvasUpdateRegistry {
public:
    // False when the element is queued already (also while the pass runs).
    static bool RegisterCanvasElementForLayoutRebuild(Component& owner, ICanvasElement& element);
    static bool RegisterCanvasElementForGraphicRebuild(Component& owner, ICanvasElement& element);
    static void UnRegisterCanvasElementForRebuild(ICanvasElement& element);
    // A layout root (LayoutRebuilder) to rebuild at the pass.
    static void QueueLayoutRoot(RectTransform& root);
    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();

    static void PerformUpdate();
    // Stops the per-frame pass until EnsureRunning starts it again (DrawingHold).
    static void StopFramePass();
    // Starts the per-frame pass when it is neither running nor held by a DrawingHold (after an
    // Application::Reset).
    static void EnsureRunning();

    static Event<>& willRenderCanvases();

private:
    // Places the recorded root canvases, which the caller has just seen to be the root canvases;
    // true when that changed anything.
    static bool PlaceRecordedRoots();
    // True when walking the trees to bring the rect transforms in line would find nothing to do.
    static bool TreesInLine();
    // Brings the rect transforms under the root canvases in line and lets layout groups notice
    // changed children; true when that ran no callback, so the trees are as it found them.
    // `shapeHolds`: the caller has just seen the trees as recorded.
    static bool SyncTrees(bool shapeHolds);
    static void RunLayoutQueue();
    static void RunGraphicQueue();
};

}  // namespace Engine
