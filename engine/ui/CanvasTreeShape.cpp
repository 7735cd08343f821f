#include "engine/ui/CanvasTreeShape.h"

#include "engine/object/HierarchyVersion.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// One object of a recorded tree, in walk order: a root canvas's object has no parent node.
struct Node {
    const Transform* transform = nullptr;
    int childCount = 0;
    int parent = -1;      // index of the parent's node
    int childIndex = 0;   // place among the parent's children
};

struct ShapeState {
    std::vector<const Canvas*> roots;
    std::vector<RectTransform*> rootRects;
    std::vector<Node> nodes;
    unsigned canvases = 0;  // Canvas::enabledVersion() at the record
    std::uint64_t hierarchy = 0;  // HierarchyVersion() when the trees were last seen to hold
    unsigned id = 0;
};

ShapeState& TreeShape() {
    static ShapeState state = [] {
        ShapeState s;
        s.roots.reserve(64);
        s.rootRects.reserve(64);
        s.nodes.reserve(1024);
        return s;
    }();
    return state;
}

void Add(const Transform& t, int parent, int childIndex, std::vector<Node>& nodes) {
    const int self = static_cast<int>(nodes.size());
    nodes.push_back(Node{&t, t.childCount(), parent, childIndex});
    for (int i = 0; i < t.childCount(); ++i) Add(*t.GetChild(i), self, i, nodes);
}

}  // namespace

bool CanvasTreeShape::Holds() {
    ShapeState& s = TreeShape();
    // An unchanged version means the recorded root canvases are all still alive and enabled.
    if (s.id == 0 || s.canvases != Canvas::enabledVersion()) return false;
    // No child list anywhere has changed since the trees last held.
    const std::uint64_t hierarchy = HierarchyVersion();
    if (s.hierarchy == hierarchy) return true;
    // In walk order a node's parent was matched before it, so its pointer is live and its child
    // at the recorded place is read from the live tree; a recorded pointer is read only once it
    // equals that live child, so a destroyed object in the record is harmless.
    size_t root = 0;
    for (const Node& n : s.nodes) {
        const Transform* live = nullptr;
        if (n.parent < 0) {
            if (root >= s.roots.size()) return false;
            live = s.roots[root++]->transform();
        } else {
            const Node& parent = s.nodes[static_cast<size_t>(n.parent)];
            live = parent.transform->GetChild(n.childIndex);
        }
        if (live != n.transform || live->childCount() != n.childCount) return false;
    }
    if (root != s.roots.size()) return false;
    s.hierarchy = hierarchy;
    return true;
}

void CanvasTreeShape::Record() {
    ShapeState& s = TreeShape();
    s.roots.clear();
    s.rootRects.clear();
    s.nodes.clear();
    for (const Canvas* c : Canvas::EnabledCanvases()) {
        if (!c->isRootCanvas()) continue;
        s.roots.push_back(c);
        s.rootRects.push_back(c->rectTransform());
        Add(*c->transform(), -1, 0, s.nodes);
    }
    s.canvases = Canvas::enabledVersion();
    s.hierarchy = HierarchyVersion();
    ++s.id;
}

unsigned CanvasTreeShape::id() { return TreeShape().id; }

const std::vector<const Canvas*>& CanvasTreeShape::roots() { return TreeShape().roots; }

const std::vector<RectTransform*>& CanvasTreeShape::rootRects() { return TreeShape().rootRects; }

}  // namespace Engine
