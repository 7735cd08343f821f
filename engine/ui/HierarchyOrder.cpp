/*
 * Orders two transforms by scene handle first, then by comparing their sibling indices from the
 * root down until they differ.
 */
#include "engine/ui/HierarchyOrder.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <array>

namespace Engine {

namespace {

// Sizes the index arrays and also bounds the walk up the parents, so the walk can't write past
// them.
constexpr int MaxDepth = 128;

// Sibling indices from the root down; returns the count.
int Chain(const Transform& t, std::array<int, MaxDepth>& out) {
    std::array<const Transform*, MaxDepth> up{};
    int n = 0;
    for (const Transform* p = &t; p && n < MaxDepth; p = p->parent()) up[static_cast<size_t>(n++)] = p;
    for (int i = 0; i < n; ++i) out[static_cast<size_t>(i)] = up[static_cast<size_t>(n - 1 - i)]->GetSiblingIndex();
    return n;
}

}  // namespace

bool HierarchyOrder::Before(const Transform& a, const Transform& b) {
    // An object does not come before itself, as a strict ordering for sorting requires.
    if (&a == &b) return false;
    const int sceneA = a.gameObject()->scene().handle();
    const int sceneB = b.gameObject()->scene().handle();
    if (sceneA != sceneB) return sceneA < sceneB;
    std::array<int, MaxDepth> ca{};
    std::array<int, MaxDepth> cb{};
    const int na = Chain(a, ca);
    const int nb = Chain(b, cb);
    for (int i = 0; i < na && i < nb; ++i) {
        if (ca[static_cast<size_t>(i)] != cb[static_cast<size_t>(i)]) return ca[static_cast<size_t>(i)] < cb[static_cast<size_t>(i)];
    }
    // One chain is the start of the other, so the shorter one is the ancestor: 0, 2 comes before
    // 0, 2, 1.
    return na < nb;
}

}  // namespace Engine
