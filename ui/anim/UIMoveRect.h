#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/ui/ScrollRect.h"

// A scroll view dragged by the average position of up to maximumTouchCount fingers, and only
// while the finger count stays what it was when the gesture began, so a pinch does not pan.
class UIMoveRect : public Engine::ScrollRect {
public:
    void Update() override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    // The average of the first min(touch count, maximumTouchCount) touch positions.
    Engine::Vector2 MultiTouchPosition() const;
    Engine::Vector2 WorldToAnchoredByMyParent(Engine::Vector3 worldPoint) const;
    int initialTouchCount() const { return initialTouchCount_; }

    // Configuration of the asset.
    int minimumTouchCount = 1;
    int maximumTouchCount = 2;
    Engine::Ref<Engine::RectTransform> contentRectTransform;
    Engine::Vector2 minAnchored;
    Engine::Vector2 maxAnchored;

private:
    bool CountHolds() const;

    int initialTouchCount_ = 0;
};
