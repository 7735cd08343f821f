/*
 * Works over a tree of rect transforms in four walks: sizes then placement for the horizontal
 * axis, and the same for the vertical one. Calculate asks live layout elements for their sizes
 * from the leaves up, and Control lets live controllers apply them from the root down. Each walk
 * ends at an object without a live component of the kind it needs, so nothing beneath such an
 * object is reached. MarkLayoutForRebuild rebuilds nothing itself; it finds the root and leaves it
 * in CanvasUpdateRegistry's queue.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

bool Live(Component* c) {
    // A component that is not a Behaviour has no enabled state, so it counts as live.
    auto* b = c->AsBehaviour();
    return !b || b->isActiveAndEnabled();
}

template <class T>
bool HasLive(const GameObject& go) {
    for (int i = 0; i < go.componentCount(); ++i) {
        Component* c = go.GetComponentAt(i);
        if (dynamic_cast<T*>(c) && Live(c)) return true;
    }
    return false;
}

bool ValidLayoutGroup(const RectTransform* parent) {
    return parent && parent->gameObject() && HasLive<ILayoutGroup>(*parent->gameObject());
}

void Calculate(RectTransform* rect, bool horizontal) {
    // A child that is a plain Transform fails the cast in the recursion and arrives here as null.
    if (!rect) return;
    GameObject* go = rect->gameObject();
    if (!HasLive<ILayoutElement>(*go) && !HasLive<ILayoutGroup>(*go)) return;
    // Children first: a parent's sizes come from its children's.
    for (int i = 0; i < rect->childCount(); ++i) Calculate(dynamic_cast<RectTransform*>(rect->GetChild(i)), horizontal);
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e || !Live(c)) continue;
        if (horizontal) {
            e->CalculateLayoutInputHorizontal();
        } else {
            e->CalculateLayoutInputVertical();
        }
    }
}

void Control(RectTransform* rect, bool horizontal) {
    if (!rect) return;
    GameObject* go = rect->gameObject();
    if (!HasLive<ILayoutController>(*go)) return;
    auto call = [horizontal](ILayoutController* c) {
        if (horizontal) {
            c->SetLayoutHorizontal();
        } else {
            c->SetLayoutVertical();
        }
    };
    // Controllers of the object's own size first, then those of its children, which need it.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            auto* controller = dynamic_cast<ILayoutController*>(c);
            if (!controller || !Live(c)) continue;
            const bool self = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
            // Pass 0 takes the self controllers and pass 1 the rest, so each live controller is
            // called once per axis.
            if (self == (pass == 0)) call(controller);
        }
    }
    for (int i = 0; i < rect->childCount(); ++i) Control(dynamic_cast<RectTransform*>(rect->GetChild(i)), horizontal);
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& layoutRoot) {
    Calculate(&layoutRoot, true);
    Control(&layoutRoot, true);
    // Must follow the horizontal Control, so that elements whose height depends on their width
    // find the width already set.
    Calculate(&layoutRoot, false);
    Control(&layoutRoot, false);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) { Rebuild(layoutRoot); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    for (;;) {
        auto* parent = dynamic_cast<RectTransform*>(root->parent());
        if (!ValidLayoutGroup(parent)) break;
        root = parent;
    }
    // After a climb the root is known to hold a live group, so the check is needed only when
    // `rect` itself stayed the root.
    if (root == &rect && !HasLive<ILayoutController>(*root->gameObject())) return;
    CanvasUpdateRegistry::EnsureRunning();
    CanvasUpdateRegistry::QueueLayoutRoot(*root);
}

}  // namespace Engine
