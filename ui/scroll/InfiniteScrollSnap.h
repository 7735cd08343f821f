#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

#include <optional>

namespace Engine {
class ScrollRect;
}

// A pager over the horizontal scroll view on the same object: the content's children are pages
// of equal width; a short fast swipe flicks to the neighbouring page, any other release glides
// to the page the drag stopped on, and each finished move reports the page wrapped into range.
// It asks the endless-scroll component on the same object to set itself up.
class InfiniteScrollSnap : public Engine::MonoBehaviour,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler {
public:
    using OnPageChangedEvent = Engine::IntUIEvent;

    InfiniteScrollSnap() = default;
    InfiniteScrollSnap(const InfiniteScrollSnap&) = delete;
    InfiniteScrollSnap& operator=(const InfiniteScrollSnap&) = delete;

    void InitScroll(int page);
    // The page wrapped into 0 .. pages - 1; unchanged without pages.
    int GetRelativePage(std::optional<int> nextPage = std::nullopt) const;
    void MoveRight();
    void MoveLeft();
    Engine::Task MoveScrollRight(bool isAlignToCurrentPage);
    Engine::Task MoveScrollLeft(bool isAlignToCurrentPage);

    void OnEnable() override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    Engine::ScrollRect* scrollRect() const { return scroll.get(); }

    int currentPage = 0;
    int LastPage = 0;
    // Normalized distance between two pages; 0 with fewer than two pages, which never move.
    float step = 0.0f;
    float scrollSpeed = 0.2f;
    int totalPages = 0;
    bool isScrolling = false;
    float minQuickSwipeAmount = 0.05f;
    float movementTreshold = 0.002f;
    float accumulatedSwipe = 0.0f;
    float accumulatedSwipeTime = 0.0f;
    OnPageChangedEvent OnCompleteEvent;

private:
    // One glide towards the page beside (or at) the current one; direction +1 or -1.
    Engine::Task Glide(int direction, bool isAlignToCurrentPage);
    void Move(int direction);
    float Position() const;
    void SetPosition(float value);

    Engine::Ref<Engine::ScrollRect> scroll;
};
