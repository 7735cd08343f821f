#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;
class Scrollbar;

// A scroll view: its content moves inside its viewport by drags, the wheel and scrollbars.
// Past an edge the content follows elastically (rubber band while dragging, spring back after),
// stops at the edge (clamped), or goes on (unrestricted). Released with speed it glides and
// slows by the deceleration rate per second. Positions are the content's anchored position;
// the normalized position is 0..1 along each axis (0 = left or bottom). Everything a drag and
// the per-frame motion do is virtual, for lists that recycle their items.
class ScrollRect : public UIBehaviour,
                   public ICanvasElement,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);
    ScrollRect& operator=(const ScrollRect&) = delete;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* value);
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* value);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType value) { movementType_ = value; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float value) { elasticity_ = value; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void SetHorizontalScrollbar(Scrollbar* value);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void SetVerticalScrollbar(Scrollbar* value);
    ScrollbarVisibility horizontalScrollbarVisibility() const { return horizontalScrollbarVisibility_; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility value) { horizontalScrollbarVisibility_ = value; }
    ScrollbarVisibility verticalScrollbarVisibility() const { return verticalScrollbarVisibility_; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility value) { verticalScrollbarVisibility_ = value; }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2::zero; }

    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // The rectangle the content is seen through: the viewport, else this object's own.
    RectTransform* viewRect() const;

    // As last measured: the view's rectangle and the content's, both in the view's space.
    const Bounds& viewBounds() const { return viewBounds_; }
    const Bounds& contentBounds() const { return contentBounds_; }
    // Where the content was when the drag in progress began; a drag moves it from there.
    Vector2 contentStartPosition() const { return contentStartPosition_; }
    bool dragging() const { return dragging_; }

    // While blocked, drags neither start nor move the content (a pager that must stay put).
    bool dragBlocked() const { return dragBlocked_; }
    void SetDragBlocked(bool value);

    void Rebuild(CanvasUpdate executing) override;
    Transform* elementTransform() const override { return transform(); }
    void LayoutComplete() override {}

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    bool IsActive() const override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    Vector2UIEvent onValueChanged;

protected:
    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPosition(float value, int axis);
    virtual void UpdatePrevData();
    // Measures the viewport and the content (in the viewport's space) into viewBounds_ and
    // contentBounds_; the content counts as at least as large as the view.
    void UpdateBounds();
    Bounds GetBounds() const;
    // How far the content (moved by delta) lies past the view's edges, as the move that brings it back.
    Vector2 CalculateOffset(Vector2 delta) const;
    void UpdateScrollbars(Vector2 offset);
    void EnsureLayoutHasRebuilt();
    void SetDirty();
    void SetDirtyCaching();
    static float RubberDelta(float overStretching, float viewSize);

    Bounds contentBounds_;
    Bounds viewBounds_;
    Bounds prevContentBounds_;
    Bounds prevViewBounds_;
    Vector2 contentStartPosition_;
    Vector2 pointerStartLocalCursor_;
    Vector2 velocity_;
    Vector2 prevPosition_;
    bool dragging_ = false;
    bool hasRebuiltLayout_ = false;

private:
    VESK_SERIALIZED(ScrollRect);

    void UpdateScrollbarVisibility();
    void OnHorizontalScrollbar(float value) { SetNormalizedPosition(value, 0); }
    void OnVerticalScrollbar(float value) { SetNormalizedPosition(value, 1); }

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    ScrollbarVisibility horizontalScrollbarVisibility_ = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility_ = ScrollbarVisibility::Permanent;
    EventToken horizontalToken_;
    EventToken verticalToken_;
    bool dragBlocked_ = false;
};

}  // namespace Engine
