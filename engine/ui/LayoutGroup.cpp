/*
 * Provides the common base for layout groups: it collects the children that take part, turns
 * padding and alignment into offsets, and places children from the left and top edges. Enabled
 * groups sit in a shared list, which CheckChildrenOfAll walks to find groups whose children were
 * added, removed, reordered or switched on or off. Such changes, like changed settings, lead to a
 * rebuild request through SetDirty. The child list is filled in the horizontal input pass, so that
 * pass must run before anything reads it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

namespace {

// The enabled groups, added by OnEnable and removed by OnDisable. The pointers are not owned, so a
// group must leave the list before it is destroyed.
std::vector<LayoutGroup*>& Enabled() {
    static std::vector<LayoutGroup*> groups = [] {
        std::vector<LayoutGroup*> v;
        v.reserve(256);
        return v;
    }();
    return groups;
}

// True when the object has at least one active ignorer and all its active ignorers say to ignore
// it. With two, one answering true and the other false, the object still takes part; with none it
// takes part too.
bool IgnoresLayout(const GameObject& go) {
    bool anyIgnorer = false;
    for (int i = 0; i < go.componentCount(); ++i) {
        Component* c = go.GetComponentAt(i);
        auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c);
        if (!ignorer) continue;
        // A disabled ignorer has no say; a component that is not a behaviour cannot be disabled
        // and always counts.
        if (auto* b = c->AsBehaviour(); b && !b->isActiveAndEnabled()) continue;
        anyIgnorer = true;
        // One element that takes part is enough.
        if (!ignorer->ignoreLayout()) return false;
    }
    return anyIgnorer;
}

}  // namespace

// Copies only the settings. The collected children, the totals and the signature belong to the
// other object's hierarchy and are left at their defaults.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : UIBehaviour(other), padding_(other.padding_), childAlignment_(other.childAlignment_) {}

void LayoutGroup::SetPadding(RectOffset value) {
    if (padding_ == value) return;
    padding_ = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    if (childAlignment_ == value) return;
    childAlignment_ = value;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Rebuilt from scratch on each pass, in sibling order, so pointers from an earlier pass are
    // not carried over.
    rectChildren_.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* rect = dynamic_cast<RectTransform*>(t->GetChild(i));
        if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
        if (IgnoresLayout(*rect->gameObject())) continue;
        rectChildren_.push_back(rect);
    }
    // Runs once the list is complete, so an override sees all the children that take part.
    OnChildrenCollected();
}

void LayoutGroup::ReverseChildren() { std::reverse(rectChildren_.begin(), rectChildren_.end()); }

// Gives 0, 0.5 or 1 for left, centre, right or top, middle, bottom. It relies on TextAnchor being
// numbered row by row from 0: value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Finds where the first child starts, measured from the left or top edge. With a width of 200,
// content of 100, padding totalling 30 and 10 of it on the left, the surplus is 70, so centred
// content starts at 10 + 35 = 45. When the content does not fit, the surplus is negative and
// centred or far-aligned content starts before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const Rect r = rectTransform()->rect();
    const float available = axis == 0 ? r.width : r.height;
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    if (axis == 0) {
        totalMinSize_.x = totalMin;
        totalPreferredSize_.x = totalPreferred;
        totalFlexibleSize_.x = totalFlexible;
    } else {
        totalMinSize_.y = totalMin;
        totalPreferredSize_.y = totalPreferred;
        totalFlexibleSize_.y = totalFlexible;
    }
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos) const {
    // Uses the child's own sizeDelta as its size, for a child that is to be moved but not resized.
    const Vector2 size = rect.sizeDelta();
    SetChildAlongAxis(rect, axis, pos, axis == 0 ? size.x : size.y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) const {
    // Vertical positions are measured from the top, so a larger pos puts the child lower.
    rect.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// Looks only at the direct parent: a layout group further up does not count, nor does a disabled
// one on the parent.
bool LayoutGroup::isRootLayoutGroup() const {
    const Transform* parent = transform()->parent();
    if (!parent) return true;
    const GameObject* go = parent->gameObject();
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (!dynamic_cast<ILayoutGroup*>(c)) continue;
        if (auto* b = c->AsBehaviour(); b && !b->isActiveAndEnabled()) continue;
        return false;
    }
    return true;
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

std::uint64_t LayoutGroup::ChildrenSignature() const {
    // FNV-1a over the children and their active states, in sibling order.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        // Multiplying after each xor makes the order matter, so swapping two siblings changes the
        // result. The products wrap around, which is well defined for unsigned values.
        h ^= v;
        h *= 1099511628211ull;
    };
    const Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const Transform* child = t->GetChild(i);
        // Hashes the address, so a signature can only be compared with others from the same run.
        mix(reinterpret_cast<std::uintptr_t>(child));
        mix(child->gameObject()->activeInHierarchy() ? 1u : 2u);
    }
    mix(static_cast<std::uint64_t>(t->childCount()));
    return h;
}

// Compares each enabled group's children with the signature stored last time and notifies the
// groups that differ. Returns true if at least one was told.
bool LayoutGroup::CheckChildrenOfAll() {
    auto& all = Enabled();
    bool told = false;
    // Goes by index and rereads the size, so a group enabled during a notification may grow the
    // list without invalidating the loop.
    for (size_t i = 0; i < all.size(); ++i) {
        LayoutGroup* g = all[i];
        const std::uint64_t signature = g->ChildrenSignature();
        if (signature == g->childrenSignature_) continue;
        // Stored before the call, so the same change is reported only once.
        g->childrenSignature_ = signature;
        g->OnTransformChildrenChanged();
        told = true;
    }
    return told;
}

void LayoutGroup::OnEnable() {
    Enabled().push_back(this);
    // Takes the present children as the baseline; the SetDirty below already covers them, and the
    // next check reports only later changes.
    childrenSignature_ = ChildrenSignature();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    std::erase(Enabled(), this);
    // Marks the rebuild directly, since the IsActive test in SetDirty could drop the request while
    // the group is being switched off.
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A nested group gets its size from its parent's layout, so reacting here would request a
    // rebuild for a change that layout itself made.
    if (isRootLayoutGroup()) SetDirty();
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

void LayoutGroup::OnDidApplyAnimationProperties() { SetDirty(); }

VESK_REGISTER_ENUM(TextAnchor, "Engine.TextAnchor", {"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
          {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
          {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
          {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
          {"LowerRight", TextAnchor::LowerRight})

VESK_TYPE(RectOffset, "Engine.RectOffset", void) {
    f.Field("left", &RectOffset::left);
    f.Field("right", &RectOffset::right);
    f.Field("top", &RectOffset::top);
    f.Field("bottom", &RectOffset::bottom);
}

VESK_COMPONENT_FIELDS(Engine::LayoutGroup, "Engine.LayoutGroup", Engine::UIBehaviour) {
    f.Abstract();
    // Only the settings are registered; the children, totals and signature are worked out again at
    // run time.
    f.Field("padding", &LayoutGroup::padding_);
    f.Field("childAlignment", &LayoutGroup::childAlignment_);
}

}  // namespace Engine
