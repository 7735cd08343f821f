#include "engine/ui/CanvasTreeShape.h"

#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

struct Node {
    const Transform* transform = nullptr;
    int childCount = 0;
};

struct ShapeState {
    std::vector<const Canvas*> roots;
    std::vector<RectTransform*> rootRects;
    std::vector<Node> nodes;
    unsigned canvases = 0;  // Canvas::enabledVersion() at the record
    unsigned id = 0;
};

ShapeState& S() {
    static ShapeState state = [] {
        ShapeState s;
        s.roots.reserve(64);
        s.rootRects.reserve(64);
        s.nodes.reserve(1024);
        return s;
    }();
    return state;
}

void Add(const Transform& t, std::vector<Node>& nodes) {
    nodes.push_back(Node{&t, t.childCount()});
    for (int i = 0; i < t.childCount(); ++i) Add(*t.GetChild(i), nodes);
}

// Only `t`, reached through live parents, is read; recorded pointers are only compared, so a
// destroyed object in the record is harmless.
bool Matches(const Transform& t, const std::vector<Node>& nodes, size_t& at) {
    if (at >= nodes.size()) return false;
    const Node& n = nodes[at++];
    if (n.transform != &t || n.childCount != t.childCount()) return false;
    for (int i = 0; i < n.childCount; ++i) {
        if (!Matches(*t.GetChild(i), nodes, at)) return false;
    }
    return true;
}

}  // namespace

bool CanvasTreeShape::Holds() {
    const ShapeState& s = S();
    // An unchanged version means the recorded root canvases are all still alive and enabled.
    if (s.id == 0 || s.canvases != Canvas::enabledVersion()) return false;
    size_t at = 0;
    for (const Canvas* root : s.roots) {
        if (!Matches(*root->transform(), s.nodes, at)) return false;
    }
    return at == s.nodes.size();
}

void CanvasTreeShape::Record() {
    ShapeState& s = S();
    s.roots.clear();
    s.rootRects.clear();
    s.nodes.clear();
    for (const Canvas* c : Canvas::EnabledCanvases()) {
        if (!c->isRootCanvas()) continue;
        s.roots.push_back(c);
        s.rootRects.push_back(c->rectTransform());
        Add(*c->transform(), s.nodes);
    }
    s.canvases = Canvas::enabledVersion();
    ++s.id;
}

unsigned CanvasTreeShape::id() { return S().id; }

const std::vector<const Canvas*>& CanvasTreeShape::roots() { return S().roots; }

const std::vector<RectTransform*>& CanvasTreeShape::rootRects() { return S().rootRects; }

}  // namespace Engine
