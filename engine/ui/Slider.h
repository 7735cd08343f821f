#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Image;
class RectTransform;

// A value between a minimum and a maximum (whole numbers when asked), shown by stretching a
// fill rectangle and placing a handle along a direction. Setting the value, also from code,
// clamps it and raises onValueChanged when it changed; a press outside the handle jumps there
// and dragging moves it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Slider() = default;
    // The copy keeps the calls set in documents, not the listeners added by code.
    Slider(const Slider& other)
        : Selectable(other),
          onValueChanged(other.onValueChanged),
          fillRect_(other.fillRect_),
          handleRect_(other.handleRect_),
          direction_(other.direction_),
          minValue_(other.minValue_),
          maxValue_(other.maxValue_),
          wholeNumbers_(other.wholeNumbers_),
          value_(other.value_) {
        onValueChanged.RemoveAllListeners();
    }
    Slider& operator=(const Slider&) = delete;

    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float value() const;
    void SetValue(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction value);
    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

    FloatUIEvent onValueChanged;

private:
    VESK_SERIALIZED(Slider);

    void Set(float input, bool sendCallback);
    float ClampValue(float input) const;
    int axis() const;
    bool reverseValue() const;
    void UpdateCachedReferences();
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Ref<Image> fillImage_;
    Ref<RectTransform> fillContainerRect_;
    Ref<RectTransform> handleContainerRect_;
    Vector2 offset_;
};

}  // namespace Engine
