#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace Engine {

class GameObject;
class RectTransform;
class ScrollRect;

// Pages for the scroll view on the same object: each child of its content is a page, and a
// page is shown when its centre sits on the viewport's centre. The axis is the scroll view's
// (horizontal unless only vertical scrolling is on). A released drag glides to the page it
// stopped nearest to, or one page on after a quick flick; GoToScreen and NextScreen glide by
// code. The current page is read from where the content is, so a list that re-orders its
// children and shifts the content back (an endless list) keeps a consistent page.
class ScrollSnap : public UIBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ScrollSnap() = default;
    ScrollSnap(const ScrollSnap&) = delete;
    ScrollSnap& operator=(const ScrollSnap&) = delete;

    // Takes the scroll view and the pages and shows the starting screen at once.
    void Init();
    // Measures the pages again and puts the content on the current page at once.
    void UpdateLayout();
    // Stops a glide and puts the content on its page at once; a stopped glide reports its
    // arrival as a finished one would.
    void Reset();

    void GoToScreen(int page);
    void NextScreen();
    void PreviousScreen();

    // Takes every page out of the content (detached, not destroyed) and gives them back.
    std::vector<GameObject*> RemoveAllChildren();

    int pageCount() const;
    // The target of a running glide, else the page nearest to the view's centre.
    int currentPage() const;
    bool isMoving() const { return moving_; }

    bool blockDrag() const { return blockDrag_; }
    void SetBlockDrag(bool value);

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    int startingScreen = 0;
    // Fraction of the remaining way covered per second's worth of frames.
    float transitionSpeed = 7.5f;
    // A flick: released within this time and moved at least this far, it turns one page.
    float fastSwipeTime = 0.3f;
    float fastSwipeThreshold = 50.0f;

    Event<> onStart;
    Event<int> onPageChanging;
    Event<int> onPageChanged;

private:
    VESK_SERIALIZED(ScrollSnap);

    ScrollRect* Scroll();
    int Axis() const;
    // The content's anchored coordinate (on the axis) that centres the page; its current one
    // when the page is missing.
    float PagePosition(int page) const;
    int NearestPage() const;
    void StartGlide(int page);
    void Arrive();

    Ref<ScrollRect> scroll_;
    bool blockDrag_ = false;
    bool moving_ = false;
    bool dragging_ = false;
    int target_ = 0;
    int dragPage_ = 0;
    float dragTime_ = 0.0f;
    Vector2 dragStart_;
};

}  // namespace Engine
