/*
 * Declares a scroll bar that adds dragging, track paging and stepped values to Selectable's press
 * and highlight handling. The settings are private and change through setters that also redraw the
 * handle, while the remaining fields hold the state of a press or drag between events.
 */
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

// A handle of a given size (a fraction of its track) at a value from 0 to 1, optionally in
// steps. Dragging the handle moves the value; holding the track pages towards the pointer.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    Scrollbar() = default;
    // The copy keeps the calls set in documents, not the listeners added by code.
    Scrollbar(const Scrollbar& other)
        : Selectable(other),
          onValueChanged(other.onValueChanged),
          handleRect_(other.handleRect_),
          direction_(other.direction_),
          value_(other.value_),
          size_(other.size_),
          numberOfSteps_(other.numberOfSteps_) {
        onValueChanged.RemoveAllListeners();
    }
    Scrollbar& operator=(const Scrollbar&) = delete;

    // Each name runs from the end where the value is 0 to the end where it is 1.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float value() const;
    // Notifies only if the value as read through value() changes; the input is clamped to 0 to 1.
    void SetValue(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }
    float size() const { return size_; }
    void SetSize(float value);
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction value);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;
    void Update() override;

    FloatUIEvent onValueChanged;

private:
    VESK_SERIALIZED(Scrollbar);

    void Set(float input, bool sendCallback);
    int axis() const;
    bool reverseValue() const;
    void UpdateCachedReferences();
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    // Input before rounding to steps; read it through value() for the effective one.
    float value_ = 0.0f;
    float size_ = 0.2f;
    // Takes effect from 2 upwards.
    int numberOfSteps_ = 0;
    // The handle's parent, derived from handleRect_ and never set on its own.
    Ref<RectTransform> containerRect_;
    // From the handle's centre to the grabbed point, in the handle's local space; zero if the drag
    // began elsewhere.
    Vector2 offset_;
    // Switches on the paging in Update; cleared by a drag or by the release.
    bool isPointerDownAndNotDragging_ = false;
    // Screen position of the press; it does not follow the pointer afterwards.
    Vector2 repeatPosition_;
    const Camera* repeatEnterCamera_ = nullptr;
    const Camera* repeatPressCamera_ = nullptr;
};

}  // namespace Engine
