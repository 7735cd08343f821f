#pragma once

#include "engine/object/Event.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"

#include <vector>

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Unit {

// Lets a horizontal scroll view settle with one child on a centre mark: reports the child
// nearest the mark while moving and the one that settled, moves to a child by index, and can
// wrap the children round endlessly. Idles between settles.
class UnitScrollSnap : public Engine::MonoBehaviour,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
public:
    using OnCenter = Engine::Event<int>;
    using OnCentering = Engine::Event<int>;
    using OnDragBegin = Engine::Event<>;
    using OnDragging = Engine::Event<>;
    using OnDragEnd = Engine::Event<>;

    UnitScrollSnap() = default;
    UnitScrollSnap(const UnitScrollSnap&) = delete;
    UnitScrollSnap& operator=(const UnitScrollSnap&) = delete;

    void Init();
    // A negative remainder leaves no target.
    void Move(int index);
    void Next() { Move(centerIndex_ + 1); }
    void Prev();
    int centerIndex() const { return centerIndex_; }
    int nearestIndex() const { return nearestIndex_; }
    int distOnChild() const { return distOnChild_; }
    Engine::RectTransform* content() const;

    void Awake() override;
    void Update() override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::RectTransform> centerObject;
    float speed = 5.0f;
    bool initOnAwake = false;
    bool loop = false;
    OnCenter onCenter;
    OnCentering onCentering;
    OnDragBegin onBeginDrag;
    OnDragging onDrag;
    OnDragEnd onEndDrag;

private:
    void MeasureSpacing();
    void SnapTowards(float target);
    void WrapChildren();

    std::vector<Engine::Ref<Engine::RectTransform>> childs;
    std::vector<float> distances;
    std::vector<float> distReposition;
    bool mInit = false;
    bool mDrag = false;
    bool mSendMsg = false;
    bool mUpdate = false;
    bool mMove = false;
    int distOnChild_ = 0;
    int nearestIndex_ = -1;
    int centerIndex_ = 0;
};

}  // namespace Unit
