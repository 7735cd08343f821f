/*
 * Moves a scroll view's content horizontally until one child rests on the centre mark. While
 * active, Update measures the children against the mark, picks the nearest and eases the content
 * towards the target index, if there is one. That target comes from Move, or from a released drag
 * once the scroll has slowed. A drag or Move wakes the loop through mUpdate and landing puts it
 * back to sleep. Init must have collected the children first.
 */
#include "ui/scroll/UnitScrollSnap.h"

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace Unit {

Engine::RectTransform* UnitScrollSnap::content() const {
    const Engine::ScrollRect* scroll = scrollRect.get();
    return scroll ? scroll->content() : nullptr;
}

void UnitScrollSnap::Awake() {
    if (initOnAwake) Init();
}

void UnitScrollSnap::Init() {
    if (!scrollRect) scrollRect = Engine::Ref<Engine::ScrollRect>(GetComponent<Engine::ScrollRect>());
    const Engine::RectTransform* c = content();
    // With no children yet mInit stays false, so Update does nothing and Init can be called again
    // later.
    if (!c || c->childCount() == 0) return;
    childs.clear();
    for (int i = 0; i < c->childCount(); ++i) childs.emplace_back(dynamic_cast<Engine::RectTransform*>(c->GetChild(i)));
    distances.assign(childs.size(), 0.0f);
    distReposition.assign(childs.size(), 0.0f);
    // Children not yet laid out may share one position, which measures as 0; Update then measures
    // again.
    if (childs.size() > 1 && distOnChild_ == 0) MeasureSpacing();
    onCentering.Invoke(0);
    onCenter.Invoke(0);
    mInit = true;
}

void UnitScrollSnap::MeasureSpacing() {
    const Engine::RectTransform* a = childs[0].get();
    const Engine::RectTransform* b = childs[1].get();
    if (!a || !b) return;
    distOnChild_ = static_cast<int>(std::fabs(b->anchoredPosition().x - a->anchoredPosition().x));
}

void UnitScrollSnap::Move(int index) {
    if (childs.empty()) return;
    mSendMsg = false;
    mUpdate = true;
    // The remainder lets Next go round: with 5 children, Move(5) targets child 0.
    nearestIndex_ = index % static_cast<int>(childs.size());
}

void UnitScrollSnap::Prev() {
    int index = centerIndex_ - 1;
    if (index < 0) index += static_cast<int>(childs.size());
    Move(index);
}

void UnitScrollSnap::Update() {
    if (!mInit || !mUpdate) return;
    if (childs.size() > 1 && distOnChild_ == 0) MeasureSpacing();
    if (distOnChild_ < 1) return;
    const int old = centerIndex_;
    const float mark = centerObject ? centerObject->position().x : 0.0f;
    for (size_t i = 0; i < childs.size(); ++i) {
        const Engine::RectTransform* child = childs[i].get();
        distReposition[i] = child ? mark - child->position().x : 0.0f;
        distances[i] = std::fabs(distReposition[i]);
    }
    int nearest = 0;
    for (size_t i = 1; i < distances.size(); ++i) {
        if (distances[i] < distances[static_cast<size_t>(nearest)]) nearest = static_cast<int>(i);
    }
    centerIndex_ = nearest;
    Engine::ScrollRect* scroll = scrollRect.get();
    // Only a released drag that has slowed picks the nearest child; a target already set by Move
    // is kept.
    if (mMove && scroll && std::fabs(scroll->velocity().x) <= 10.0f && nearestIndex_ < 0) {
        scroll->StopMovement();
        nearestIndex_ = centerIndex_;
    }
    if (!mDrag && nearestIndex_ >= 0) {
        const Engine::RectTransform* target = childs[static_cast<size_t>(nearestIndex_)].get();
        // The content moves opposite to the child: a child at x 640 asks for the content at x
        // -640.
        if (target) SnapTowards(-target->anchoredPosition().x);
    }
    // This follows SnapTowards, which sets mSendMsg on landing, so the landing frame raises
    // onCenter without onCentering.
    if (!mSendMsg && centerIndex_ != old) onCentering.Invoke(centerIndex_);
    if (loop) WrapChildren();
}

void UnitScrollSnap::SnapTowards(float target) {
    Engine::RectTransform* c = content();
    if (!c) return;
    Engine::Vector2 position = c->anchoredPosition();
    // A frame of 0.02 s at speed 5 covers a tenth of the remaining distance. The steps keep
    // shrinking, so a gap of one unit or less counts as arrived.
    float x = Engine::Mathf::Lerp(position.x, target, Engine::Time::deltaTime() * speed);
    if (!mSendMsg && std::fabs(target - x) <= 1.0f) {
        // All state is settled before onCenter fires, so a listener that calls Move starts a new
        // settle that nothing here overwrites.
        mMove = false;
        mUpdate = false;
        mSendMsg = true;
        centerIndex_ = nearestIndex_;
        nearestIndex_ = -1;
        onCenter.Invoke(centerIndex_);
        x = target;
    }
    position.x = x;
    c->SetAnchoredPosition(position);
}

void UnitScrollSnap::WrapChildren() {
    // The distances are in world units, the spacing in anchored units, as the asset lays them.
    const float spacing = static_cast<float>(distOnChild_);
    const float row = spacing * static_cast<float>(childs.size());
    for (size_t i = 0; i < childs.size(); ++i) {
        Engine::RectTransform* child = childs[i].get();
        if (!child) continue;
        float shift = 0.0f;
        // A positive distance means the child lies left of the mark. With 5 children 200 apart,
        // one 450 to the left jumps 1000 to the right, to the other end of the row.
        if (distReposition[i] > 2.0f * spacing) shift = row;
        if (distReposition[i] < -2.0f * spacing) shift = -row;
        if (shift == 0.0f) continue;
        Engine::Vector2 position = child->anchoredPosition();
        position.x += shift;
        child->SetAnchoredPosition(position);
    }
}

void UnitScrollSnap::OnBeginDrag(Engine::PointerEventData&) {
    mDrag = true;
    mSendMsg = false;
    mUpdate = true;
    onBeginDrag.Invoke();
}

void UnitScrollSnap::OnDrag(Engine::PointerEventData&) { onDrag.Invoke(); }

void UnitScrollSnap::OnEndDrag(Engine::PointerEventData&) {
    mMove = true;
    mDrag = false;
    onEndDrag.Invoke();
}

}  // namespace Unit

VESK_COMPONENT(Unit::UnitScrollSnap, "Unit.UnitScrollSnap", Engine::MonoBehaviour) {
    f.Field("scrollRect", &Unit::UnitScrollSnap::scrollRect);
    f.Field("centerObject", &Unit::UnitScrollSnap::centerObject);
    f.Field("speed", &Unit::UnitScrollSnap::speed);
    f.Field("initOnAwake", &Unit::UnitScrollSnap::initOnAwake);
    f.Field("loop", &Unit::UnitScrollSnap::loop);
}
