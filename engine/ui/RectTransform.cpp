/*
 * Derives a rectangle and an anchor reference point from the parent's rectangle and caches both.
 * Setters, and reads of the rectangle or the anchored position, first call EnsureSynced, which
 * settles ancestors before this object; Recalculate then does the computing, passes changes down
 * to the children and notifies the UI behaviours on the object. The anchored position is not
 * stored: it is the local position minus the cached reference, so each path that moves one must
 * keep the other and localSeen_ in step.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

namespace {

// Takes a separate factor per axis and does not clamp it, so a pivot outside 0 to 1 extrapolates.
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

unsigned made = 0;
unsigned recalculations = 0;

}  // namespace

RectTransform::RectTransform() { ++made; }

// The sync state is left at its defaults, so the first Recalculate treats the copy as new; the
// copied anchorRef_ lets it shift the position from the original's reference to its own.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      sizeDelta_(other.sizeDelta_),
      pivot_(other.pivot_),
      rect_(other.rect_),
      anchorRef_(other.anchorRef_),
      keepAnchored_(true) {
    ++made;
}

unsigned RectTransform::madeCount() { return made; }

unsigned RectTransform::recalculationCount() { return recalculations; }

Rect RectTransform::ParentRect() const {
    const auto* p = dynamic_cast<const RectTransform*>(parent());
    // Reads the stored rectangle without syncing it, so the parent must already be in line.
    return p ? p->rect_ : Rect();
}

void RectTransform::EnsureSynced() const {
    // Ancestors go first, because Recalculate uses the parent's stored rectangle.
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) p->EnsureSynced();
    if (!synced_ || parentSeen_.get() != parent()) Recalculate(false);
}

void RectTransform::Recalculate(bool forceChildren) const {
    ++recalculations;
    auto* self = const_cast<RectTransform*>(this);
    Transform* p = parent();
    const Rect pr = ParentRect();
    // Example on x: a parent 200 wide with its pivot at 0.5 starts at -100. Anchors 0.25 and 0.75
    // with a size delta of 10 give 200 * 0.5 + 10 = 110; the references are -50 and 50, so a pivot
    // of 0.5 puts newRef at 0 and the rectangle runs from -55 to 55.
    const Vector2 size = pr.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Vector2 refMin = pr.position() + pr.size() * anchorMin_;
    const Vector2 refMax = pr.position() + pr.size() * anchorMax_;
    const Vector2 newRef = Lerp2(refMin, refMax, pivot_);
    const Rect newRect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);

    const bool parentChanged = synced_ && parentSeen_.get() != p;
    const Vector3 local = localPosition();
    // Under an unchanged parent the anchored position is kept. After a parent change SetParent's
    // mode decides; in Guess mode, a local position that differs from the last one seen was set on
    // purpose and stands, so the anchored position changes instead.
    bool keepAnchored = true;
    if (!synced_) {
        keepAnchored = keepAnchored_;
    } else if (parentChanged) {
        keepAnchored = parentMode_ == ParentMode::KeepAnchored || (parentMode_ == ParentMode::Guess && local == localSeen_);
    }
    parentMode_ = ParentMode::Guess;
    if (keepAnchored) {
        const Vector2 shift = newRef - anchorRef_;
        // The base setter is called because this class's own one runs EnsureSynced, which would
        // come back here while the sync state is still old. If the reference moves from 0 to 30, a
        // local x of 12 becomes 42 and the anchored x stays 12.
        if (shift.x != 0.0f || shift.y != 0.0f) self->Transform::SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
    }
    anchorRef_ = newRef;
    parentSeen_ = Ref<Transform>(p);
    synced_ = true;
    keepAnchored_ = false;
    localSeen_ = localPosition();

    const bool changed = newRect != rect_;
    // Stored before the children are visited, since they read it through ParentRect.
    rect_ = newRect;
    if (changed || forceChildren || parentChanged) {
        for (int i = 0; i < childCount(); ++i) {
            if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->Recalculate(false);
        }
    }
    // Notifications come last, so handlers find the new state stored and the direct children
    // recalculated.
    if (parentChanged) NotifyParentChanged();
    if (changed) NotifyDimensionsChanged();
}

void RectTransform::SyncSubtree() const {
    if (!synced_ || parentSeen_.get() != parent()) Recalculate(false);
    // Descends even when this object was in line, since a deeper one may have changed parent; a
    // child that is a plain Transform ends the walk on its branch.
    for (int i = 0; i < childCount(); ++i) {
        if (auto* child = dynamic_cast<const RectTransform*>(GetChild(i))) child->SyncSubtree();
    }
}

void RectTransform::NotifyDimensionsChanged() const {
    GameObject* go = gameObject();
    if (!go) return;
    for (int i = 0; i < go->componentCount(); ++i) {
        auto* b = dynamic_cast<UIBehaviour*>(go->GetComponentAt(i));
        if (b && b->isActiveAndEnabled()) b->OnRectTransformDimensionsChange();
    }
}

void RectTransform::NotifyParentChanged() const {
    GameObject* go = gameObject();
    if (!go) return;
    for (int i = 0; i < go->componentCount(); ++i) {
        auto* b = dynamic_cast<UIBehaviour*>(go->GetComponentAt(i));
        if (b && b->isActiveAndEnabled()) b->OnTransformParentChanged();
    }
}

void RectTransform::ForceUpdateRectTransforms() {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) p->EnsureSynced();
    // The forced step reaches only direct children whose rectangle did not change; SyncSubtree
    // then picks up deeper ones that are out of line.
    Recalculate(true);
    SyncSubtree();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    // Here and in the setters below, this settles a pending parent change with the old values and
    // brings the ancestors' rectangles up to date before Recalculate reads them.
    EnsureSynced();
    anchorMin_ = value;
    Recalculate(false);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    EnsureSynced();
    anchorMax_ = value;
    Recalculate(false);
}

void RectTransform::SetPivot(Vector2 value) {
    EnsureSynced();
    // The anchored position survives, so the rectangle moves around the pivot: at width 100, going
    // from pivot 0.5 to 0 turns -50..50 into 0..100.
    pivot_ = value;
    Recalculate(false);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    EnsureSynced();
    sizeDelta_ = value;
    Recalculate(false);
}

Vector2 RectTransform::anchoredPosition() const {
    EnsureSynced();
    const Vector3 local = localPosition();
    return {local.x - anchorRef_.x, local.y - anchorRef_.y};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    EnsureSynced();
    const Vector3 local = localPosition();
    Transform::SetLocalPosition({anchorRef_.x + value.x, anchorRef_.y + value.y, local.z});
    // Records the move as known, so that Guess mode does not take it for one made along with a
    // later parent change.
    localSeen_ = localPosition();
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    EnsureSynced();
    Transform::SetLocalPosition({anchorRef_.x + value.x, anchorRef_.y + value.y, value.z});
    localSeen_ = localPosition();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2::one - pivot_); }

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    // Worked out before the size changes, so the upper-right offset stays put. With anchored x 10,
    // size delta 100 and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives
    // position 20 and size delta 80, so the maximum is still 60.
    const Vector2 position = anchoredPosition() + offset * (Vector2::one - pivot_);
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    // The mirror case: weighting by the pivot keeps the lower-left offset fixed.
    const Vector2 position = anchoredPosition() + offset * pivot_;
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(position);
}

Rect RectTransform::rect() const {
    EnsureSynced();
    return rect_;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 toWorld = localToWorldMatrix();
    for (Vector3& c : corners) c = toWorld.MultiplyPoint3x4(c);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    EnsureSynced();
    const int a = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    // Solves Recalculate's size formula for the delta: a size of 150 in a parent 200 wide with
    // anchors 0 and 1 needs -50.
    OnAxis(delta, a) = size - OnAxis(ParentRect().size(), a) * (OnAxis(anchorMax_, a) - OnAxis(anchorMin_, a));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    EnsureSynced();
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 position = anchoredPosition();
    // The fields are written directly so that one Recalculate covers anchors and size together;
    // `position` was read earlier and keeps the other axis as it was.
    OnAxis(anchorMin_, axis) = anchor;
    OnAxis(anchorMax_, axis) = anchor;
    OnAxis(sizeDelta_, axis) = size;
    Recalculate(false);
    // The pivot's distance from the edge, negative at the far edges: inset 10, size 40 and pivot
    // 0.5 give 30 from the left and -30 from the right.
    OnAxis(position, axis) = end ? -inset - size * (1.0f - OnAxis(pivot_, axis)) : inset + size * OnAxis(pivot_, axis);
    SetAnchoredPosition(position);
}

void RectTransform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Settles any earlier parent change first, so the mode set below applies to this one alone.
    EnsureSynced();
    Transform::SetParent(newParent, worldPositionStays);
    parentMode_ = worldPositionStays ? ParentMode::KeepLocal : ParentMode::KeepAnchored;
    EnsureSynced();
    // If the parent was already the same, no Recalculate ran to clear the mode, and it would
    // otherwise leak into a later change.
    parentMode_ = ParentMode::Guess;
}

void RectTransform::SetLocalPosition(Vector3 value) {
    EnsureSynced();
    Transform::SetLocalPosition(value);
    localSeen_ = localPosition();
}

void RectTransform::SetPosition(Vector3 value) {
    EnsureSynced();
    Transform::SetPosition(value);
    localSeen_ = localPosition();
}

}  // namespace Engine
