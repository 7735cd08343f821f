#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <array>

namespace Engine {

// The transform of UI objects: a rectangle placed by anchors (fractions of the parent's
// rectangle), a pivot (a fraction of its own) and an anchored position (the pivot's offset
// from the anchor reference point). The local position stays the truth, so code that moves the
// plain transform moves the anchored position too. A change made through this class reaches the
// children's rectangles at once; a change of parent is picked up on the next read or at the
// layout pass (ForceUpdateRectTransforms does it now).
class RectTransform : public Transform {
public:
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform();
    // The copy keeps its anchored position when it is first placed under a new parent.
    RectTransform(const RectTransform& other);
    RectTransform& operator=(const RectTransform&) = delete;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // In local space: the pivot sits at (0, 0).
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Brings this rectangle and every one below it in line with their parents now.
    void ForceUpdateRectTransforms();

    // Through a RectTransform these keep the original's rules exactly: a parent change without
    // keeping the world pose keeps the anchored position. Through the plain Transform, a
    // parent change is seen later: a local position left as it was then counts as kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetLocalPosition(Vector3 value);
    void SetPosition(Vector3 value);

private:
    friend class Canvas;
    friend class CanvasUpdateRegistry;
    friend class LayoutRebuilder;

    // The rectangle of the parent when it is a rect transform; zero otherwise.
    Rect ParentRect() const;
    // Makes sure this rectangle and its ancestors' follow their current parents.
    void EnsureSynced() const;
    // Recomputes rectangle and anchor reference from the parent; shifts the local position so the
    // anchored position stays; reaches the children when the rectangle changed.
    void Recalculate(bool forceChildren) const;
    void SyncSubtree() const;
    // SyncSubtree would not recalculate this one.
    bool InLine() const { return synced_ && parentSeen_.get() == parent(); }
    // Rect transforms made, and recalculations run, so far: a walk of SyncSubtree that ran none
    // left every rect transform it reached in line, and until the trees change or a new rect
    // transform is made, walking again would find nothing to do.
    static unsigned madeCount();
    static unsigned recalculationCount();
    void NotifyDimensionsChanged() const;
    void NotifyParentChanged() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};

    // The last computed state; mutable because reads bring it up to date.
    mutable Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    mutable Vector2 anchorRef_;
    mutable Ref<Transform> parentSeen_;
    mutable Vector3 localSeen_;
    mutable bool synced_ = false;
    // Until the first sync the local position counts as the anchored position (a new rect
    // transform has its pivot at its anchors); a copy keeps its original's anchored position.
    mutable bool keepAnchored_ = true;
    enum class ParentMode { Guess, KeepLocal, KeepAnchored };
    mutable ParentMode parentMode_ = ParentMode::Guess;
    bool layoutRootQueued_ = false;
};

}  // namespace Engine
