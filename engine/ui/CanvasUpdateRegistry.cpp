/*
 * Keeps the layout and graphic queues and drains them in a pass that a coroutine starts at each
 * end of frame. Callers queue elements or layout roots at any time, and a flag on the queued
 * object keeps it from being queued twice. Callbacks may queue, unregister or destroy things while
 * the pass runs, so the loops go by index and check that an owner is alive before touching its raw
 * pointers. All the state sits in one static RegistryState.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include "engine/loop/GuardedCall.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/task/Coroutine.h"
#include "engine/task/CoroutineScheduler.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/CanvasTreeShape.h"
#include "engine/ui/DrawingHold.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

namespace {

// Either element or root is set when queued, and either may be read only while alive still gives
// an object. The depth is filled in just before sorting.
struct Entry {
    Ref<Object> alive;
    ICanvasElement* element = nullptr;
    RectTransform* root = nullptr;
    int depth = 0;
    int order = 0;
};

struct RegistryState {
    std::vector<Entry> layout;
    std::vector<Entry> graphics;
    bool performingLayout = false;
    bool performingGraphics = false;
    bool updating = false;
    int nextOrder = 0;
    // The tree shape, and the count of rect transforms made, as of the last walk of the trees
    // that found every rect transform in line.
    unsigned inLineShape = 0;
    unsigned inLineMade = 0;
    Coroutine driver;
    Event<> willRender;
};

RegistryState& R() {
    static RegistryState state = [] {
        RegistryState s;
        s.layout.reserve(256);
        s.graphics.reserve(1024);
        return s;
    }();
    return state;
}

int ParentCount(const Transform* t) {
    int n = 0;
    for (const Transform* p = t ? t->parent() : nullptr; p; p = p->parent()) ++n;
    return n;
}

Task DriverLoop() {
    for (;;) {
        co_await WaitForEndOfFrame();
        CanvasUpdateRegistry::PerformUpdate();
    }
}

}  // namespace

// The flag answers without a search of the queue. Layout and graphic flags are separate, so one
// element can wait in both queues.
bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(Component& owner, ICanvasElement& element) {
    if (element.layoutQueued_) return false;
    element.layoutQueued_ = true;
    R().layout.push_back(Entry{Ref<Object>(&owner), &element, nullptr, 0, R().nextOrder++});
    return true;
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(Component& owner, ICanvasElement& element) {
    if (element.graphicQueued_) return false;
    element.graphicQueued_ = true;
    R().graphics.push_back(Entry{Ref<Object>(&owner), &element, nullptr, 0, R().nextOrder++});
    return true;
}

// Entries are emptied in place, not erased, because this can be called from a Rebuild while a
// queue is being walked; erasing would shift later entries and make the loop miss one.
void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement& element) {
    for (auto* queue : {&R().layout, &R().graphics}) {
        for (Entry& e : *queue) {
            if (e.element == &element) {
                e.element = nullptr;
                e.alive.reset();
            }
        }
    }
    element.layoutQueued_ = false;
    element.graphicQueued_ = false;
}

void CanvasUpdateRegistry::QueueLayoutRoot(RectTransform& root) {
    if (root.layoutRootQueued_) return;
    root.layoutRootQueued_ = true;
    R().layout.push_back(Entry{Ref<Object>(&root), nullptr, &root, 0, R().nextOrder++});
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return R().performingLayout; }
bool CanvasUpdateRegistry::IsRebuildingGraphics() { return R().performingGraphics; }

Event<>& CanvasUpdateRegistry::willRenderCanvases() { return R().willRender; }

void CanvasUpdateRegistry::StopFramePass() { CoroutineScheduler::Stop(R().driver, nullptr); }

void CanvasUpdateRegistry::EnsureRunning() {
    if (DrawingHold::held()) return;
    if (!R().driver.isRunning()) R().driver = CoroutineScheduler::Start(nullptr, DriverLoop());
}

bool CanvasUpdateRegistry::TreesInLine() {
    const RegistryState& s = R();
    // SyncTrees makes sure a shape is recorded before asking, so the id is past 0 by then and the
    // first pass does not match the initial inLineShape.
    if (s.inLineShape != CanvasTreeShape::id() || s.inLineMade != RectTransform::madeCount()) return false;
    // A root's own parent is outside the recorded trees.
    for (const RectTransform* rt : CanvasTreeShape::rootRects()) {
        if (rt && !rt->InLine()) return false;
    }
    return true;
}

bool CanvasUpdateRegistry::PlaceRecordedRoots() {
    const unsigned shape = CanvasTreeShape::id();
    const unsigned canvases = Canvas::enabledVersion();
    const std::vector<const Canvas*>& roots = CanvasTreeShape::roots();
    bool changed = false;
    for (size_t i = 0; i < roots.size(); ++i) {
        // A placement's callbacks re-recorded the trees or switched canvases: the list may be
        // stale, so place them all the long way (placing a placed canvas again changes nothing).
        if (CanvasTreeShape::id() != shape || Canvas::enabledVersion() != canvases) {
            Canvas::UpdateRootCanvases();
            return true;
        }
        // The compound assignment calls UpdateRootRect for every root; a short-circuiting test
        // would stop placing them after the first change.
        changed |= const_cast<Canvas*>(roots[i])->UpdateRootRect();
    }
    return changed;
}

bool CanvasUpdateRegistry::SyncTrees(bool shapeHolds) {
    RegistryState& s = R();
    if (!shapeHolds && !CanvasTreeShape::Holds()) CanvasTreeShape::Record();
    bool quiet = true;
    if (!TreesInLine()) {
        // Read before the walk, so a rect transform made during it leaves the counts unequal and
        // the next pass walks again.
        const unsigned made = RectTransform::madeCount();
        const unsigned recalculations = RectTransform::recalculationCount();
        for (Canvas* canvas : Canvas::EnabledCanvases()) {
            if (!canvas->isRootCanvas()) continue;
            if (auto* rt = canvas->rectTransform()) rt->SyncSubtree();
        }
        // Nothing recalculated means no callback ran either, so the trees are still as recorded.
        if (RectTransform::recalculationCount() == recalculations) {
            s.inLineShape = CanvasTreeShape::id();
            s.inLineMade = made;
        } else {
            // The shape is not noted here, so after a change of shape the walk repeats each pass
            // until one recalculates nothing.
            quiet = false;
        }
    }
    if (LayoutGroup::CheckChildrenOfAll()) quiet = false;
    return quiet;
}

void CanvasUpdateRegistry::RunLayoutQueue() {
    RegistryState& s = R();
    // Nothing queued, nothing to sort or call: most frames.
    if (s.layout.empty()) return;
    for (Entry& e : s.layout) {
        Object* o = e.alive.get();
        // Measured now and not when queued, since the object may have been moved to another parent
        // in between. Dead entries get 0 and are skipped later.
        e.depth = o ? ParentCount(e.root ? static_cast<Transform*>(e.root) : e.element->elementTransform()) : 0;
    }
    // Depth 1 queued seventh runs before depth 3 queued second. The order field settles equal
    // depths, as std::sort does not keep the queue's order by itself.
    std::sort(s.layout.begin(), s.layout.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    s.performingLayout = true;
    for (int phase = 0; phase <= static_cast<int>(CanvasUpdate::PostLayout); ++phase) {
        // Entries queued meanwhile join the phases still to come.
        for (size_t i = 0; i < s.layout.size(); ++i) {
            // A copy, because Rebuild may queue more and make the vector reallocate, or empty this
            // very entry. The size is read anew each time, so a new entry also runs in the current
            // phase, last and unsorted.
            const Entry e = s.layout[i];
            Object* o = e.alive.get();
            if (!o) continue;
            GuardedCall(*o, "Rebuild", [&] {
                if (e.root) {
                    if (phase == static_cast<int>(CanvasUpdate::Layout)) LayoutRebuilder::Rebuild(*e.root);
                } else {
                    e.element->Rebuild(static_cast<CanvasUpdate>(phase));
                }
            });
        }
    }
    for (size_t i = 0; i < s.layout.size(); ++i) {
        Entry& e = s.layout[i];
        // Flags come off after all phases, so an element asking again during its own Rebuild is
        // refused. A dead object's flag is left alone, as it went with the object.
        if (e.root && e.alive) e.root->layoutRootQueued_ = false;
        if (e.element && e.alive) {
            e.element->layoutQueued_ = false;
            e.element->LayoutComplete();
        }
    }
    s.layout.clear();
    s.performingLayout = false;
}

// Runs in queue order without sorting. Graphics queued by the layout phases are drawn into this
// same pass, while layout queued from here waits for the next one.
void CanvasUpdateRegistry::RunGraphicQueue() {
    RegistryState& s = R();
    if (s.graphics.empty()) return;
    s.performingGraphics = true;
    for (int phase = static_cast<int>(CanvasUpdate::PreRender); phase <= static_cast<int>(CanvasUpdate::LatePreRender);
         ++phase) {
        for (size_t i = 0; i < s.graphics.size(); ++i) {
            const Entry e = s.graphics[i];
            Object* o = e.alive.get();
            if (!o || !e.element) continue;
            GuardedCall(*o, "Rebuild", [&] { e.element->Rebuild(static_cast<CanvasUpdate>(phase)); });
        }
    }
    for (size_t i = 0; i < s.graphics.size(); ++i) {
        Entry& e = s.graphics[i];
        if (e.element && e.alive) {
            e.element->graphicQueued_ = false;
            e.element->GraphicUpdateComplete();
        }
    }
    s.graphics.clear();
    s.performingGraphics = false;
}

void CanvasUpdateRegistry::PerformUpdate() {
    RegistryState& s = R();
    // A callback that asks for a pass from inside one gets nothing; a nested run would clear the
    // queues under the outer loops.
    if (s.updating) return;
    s.updating = true;
    // While the trees are as recorded, the recorded roots are the root canvases; placing them
    // without a change runs no callback, so the trees still hold after.
    const bool held = CanvasTreeShape::Holds();
    const bool placed = held ? PlaceRecordedRoots() : Canvas::UpdateRootCanvases();
    // With no callback run since SyncTrees checked the trees, the drawing order need not look again.
    const bool quiet = SyncTrees(held && !placed) && s.layout.empty() && s.graphics.empty();
    // SyncTrees stands first in the condition above, so it runs whatever the queues hold, and
    // entries its callbacks add are seen by the emptiness tests. When quiet is true, both calls
    // here return at once.
    RunLayoutQueue();
    RunGraphicQueue();
    CanvasDrawOrder::Build(quiet);
    // Listeners run with the drawing order already built and updating still set, so what they
    // queue waits for the next pass.
    s.willRender.Invoke();
    s.nextOrder = 0;
    s.updating = false;
}

}  // namespace Engine
