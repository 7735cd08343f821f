/*
 * Works out the order in which the graphics of the active canvases draw, and gives each graphic
 * its depth. Build keeps the last order while the dirty flag, the tree shape id and the order of
 * the roots all allow it. Otherwise Rebuild sorts the roots, splits each one into batches at its
 * overriding nested canvases, and lets Walk list the graphics batch by batch. The steps share one
 * OrderState, whose depth and batch list start afresh for each root.
 */
#include "engine/ui/CanvasDrawOrder.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTreeShape.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HierarchyOrder.h"

#include <algorithm>

namespace Engine {

namespace {

struct Batch {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    // The place in which the batch was found within its root; it breaks ties of sorting order.
    int sequence = 0;
};

struct OrderState {
    std::vector<CanvasDrawOrder::Drawn> drawn;
    std::vector<Canvas*> roots;
    std::vector<Batch> batches;
    unsigned generation = 1;
    bool dirty = true;
    unsigned shape = 0;  // the CanvasTreeShape id the order was worked out for
    int depth = 0;
    Canvas* rootCanvas = nullptr;
};

OrderState& DrawOrder() {
    static OrderState state = [] {
        OrderState s;
        s.drawn.reserve(4096);
        s.roots.reserve(64);
        s.batches.reserve(64);
        return s;
    }();
    return state;
}

// One disabled canvas among the components is enough: both tree walks then skip the object and
// everything below it.
bool HasDisabledCanvas(const GameObject* go) {
    for (int i = 0; i < go->componentCount(); ++i) {
        auto* c = dynamic_cast<Canvas*>(go->GetComponentAt(i));
        if (c && !c->enabled()) return true;
    }
    return false;
}

// Nested canvases with their own sorting, in hierarchy order.
void CollectBatches(Transform* t, bool isRoot, int& sequence) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || HasDisabledCanvas(go)) return;
    if (!isRoot) {
        if (Canvas* c = Canvas::EnabledOn(*go); c && c->overrideSorting()) {
            // The walk goes on below this canvas, so an overriding canvas inside another one gets
            // a batch of its own in the same flat list.
            DrawOrder().batches.push_back(Batch{c, c->sortingOrder(), sequence++});
        }
    }
    for (int i = 0; i < t->childCount(); ++i) CollectBatches(t->GetChild(i), false, sequence);
}

}  // namespace

void CanvasDrawOrder::Walk(Transform* t, Canvas* nearest, Canvas* batch, bool isBatchRoot) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || HasDisabledCanvas(go)) return;
    if (Canvas* c = Canvas::EnabledOn(*go)) {
        // This canvas has its own batch and is walked from there; going on here would list its
        // graphics twice.
        if (!isBatchRoot && c->overrideSorting()) return;
        nearest = c;
    }
    OrderState& s = DrawOrder();
    for (int i = 0; i < go->componentCount(); ++i) {
        auto* g = dynamic_cast<Graphic*>(go->GetComponentAt(i));
        if (!g || !g->isActiveAndEnabled()) continue;
        g->depth_ = s.depth;
        // Stored with the depth, so that a depth can be matched to the build that gave it.
        g->depthGeneration_ = s.generation;
        s.drawn.push_back(CanvasDrawOrder::Drawn{g, nearest, batch, s.depth});
        ++s.depth;
    }
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i), nearest, batch, false);
}

const std::vector<CanvasDrawOrder::Drawn>& CanvasDrawOrder::drawn() { return DrawOrder().drawn; }

unsigned CanvasDrawOrder::generation() { return DrawOrder().generation; }

void CanvasDrawOrder::MarkDirty() { DrawOrder().dirty = true; }

// The root canvases' hierarchy order can change through their ancestors' sibling order, which
// the tree shape does not see; ties of sorting order are where it decides.
bool CanvasDrawOrder::RootsStillInOrder() {
    const std::vector<Canvas*>& roots = DrawOrder().roots;
    for (size_t i = 1; i < roots.size(); ++i) {
        const Canvas* a = roots[i - 1];
        const Canvas* b = roots[i];
        // Comparing neighbours is enough, since the list was sorted when built. Roots of different
        // order need no look here, because SetSortingOrder marks the order dirty.
        if (a->sortingOrder() == b->sortingOrder() && !HierarchyOrder::Before(*a->transform(), *b->transform())) {
            return false;
        }
    }
    return true;
}

void CanvasDrawOrder::Build(bool treesChecked) {
    OrderState& s = DrawOrder();
    // The caller passes true when it has already checked the trees. Otherwise this must come
    // before the id is compared below.
    if (!treesChecked && !CanvasTreeShape::Holds()) CanvasTreeShape::Record();
    if (!s.dirty && s.shape == CanvasTreeShape::id() && RootsStillInOrder()) return;
    s.dirty = false;
    s.shape = CanvasTreeShape::id();
    Rebuild();
}

void CanvasDrawOrder::Rebuild() {
    OrderState& s = DrawOrder();
    ++s.generation;
    s.drawn.clear();
    s.roots.clear();
    for (Canvas* c : Canvas::EnabledCanvases()) {
        if (c->gameObject()->activeInHierarchy() && c->isRootCanvas()) s.roots.push_back(c);
    }
    std::sort(s.roots.begin(), s.roots.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return HierarchyOrder::Before(*a->transform(), *b->transform());
    });
    for (size_t r = 0; r < s.roots.size(); ++r) {
        Canvas* root = s.roots[r];
        root->renderOrder_ = static_cast<int>(r);
        // Depths restart at 0 for each root canvas, so they can be compared only between graphics
        // under the same root.
        s.depth = 0;
        s.batches.clear();
        s.batches.push_back(Batch{root, root->sortingOrder(), 0});
        int sequence = 1;
        CollectBatches(root->transform(), true, sequence);
        // A root at order 0 with nested canvases at 2 and -1 gives the batches -1, 0, 2, so the
        // canvas at -1 draws before the root's own graphics. The sequence numbers differ within a
        // root, so equal orders keep their hierarchy order although std::sort is not stable.
        std::sort(s.batches.begin(), s.batches.end(), [](const Batch& a, const Batch& b) {
            return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
        });
        for (size_t b = 0; b < s.batches.size(); ++b) {
            Canvas* batch = s.batches[b].canvas;
            Walk(batch->transform(), batch, batch, true);
        }
    }
}

}  // namespace Engine
