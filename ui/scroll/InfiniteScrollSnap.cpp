/*
 * Turns drags and move calls into glides between equally spaced normalized scroll positions.
 * InitScroll derives the page count and step and must run before any move; OnEnable does so each
 * time. A drag adds up its travel and time and tracks the nearest page, and the release then
 * starts a Glide coroutine to a neighbour or back to currentPage. isScrolling marks a running
 * glide and keeps Move from starting a second one.
 */
#include "ui/scroll/InfiniteScrollSnap.h"

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "engine/ui/EndlessScroll.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

void InfiniteScrollSnap::InitScroll(int page) {
    scroll = Engine::Ref<Engine::ScrollRect>(GetComponent<Engine::ScrollRect>());
    const Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    totalPages = content ? content->childCount() : 0;
    // One page (or none) would divide by zero: such a pager has step 0 and never moves.
    step = totalPages >= 2 ? 1.0f / static_cast<float>(totalPages - 1) : 0.0f;
    OnCompleteEvent.Invoke(GetRelativePage());
    // A page below 1 leaves currentPage and the scroll position as they are, so OnEnable only
    // refreshes the count and step and reports the page.
    if (page >= 1) {
        currentPage = page;
        SetPosition(step * static_cast<float>(page));
    }
    if (auto* endless = GetComponent<Engine::EndlessScroll>()) endless->Init();
}

// Moves add to currentPage without wrapping it, so it can lie outside the range. With 5 pages, 7
// gives 2, -5 gives 0, and -1 leaves the remainder -1, which becomes 4.
int InfiniteScrollSnap::GetRelativePage(std::optional<int> nextPage) const {
    const int p = nextPage.value_or(currentPage);
    const int n = totalPages;
    if (n == 0) return p;
    if (p < 0) {
        const int r = p % n;
        return r != 0 ? r + n : 0;
    }
    if (p >= n) return p % n;
    return p;
}

float InfiniteScrollSnap::Position() const {
    Engine::ScrollRect* s = scroll.get();
    return s ? s->horizontalNormalizedPosition() : 0.0f;
}

void InfiniteScrollSnap::SetPosition(float value) {
    if (Engine::ScrollRect* s = scroll.get()) s->SetHorizontalNormalizedPosition(value);
}

void InfiniteScrollSnap::Move(int direction) {
    if (isScrolling || step <= 0.0f) return;
    // The glide starts before currentPage changes because it works out its target from the page
    // being left; the other order would aim two pages away.
    StartCoroutine(Glide(direction, false));
    currentPage += direction;
}

void InfiniteScrollSnap::MoveRight() { Move(1); }
void InfiniteScrollSnap::MoveLeft() { Move(-1); }

Engine::Task InfiniteScrollSnap::MoveScrollRight(bool isAlignToCurrentPage) { return Glide(1, isAlignToCurrentPage); }
Engine::Task InfiniteScrollSnap::MoveScrollLeft(bool isAlignToCurrentPage) { return Glide(-1, isAlignToCurrentPage); }

Engine::Task InfiniteScrollSnap::Glide(int direction, bool isAlignToCurrentPage) {
    isScrolling = true;
    // Taken before MoveRight or MoveLeft changes the page: a move that ends in this first step
    // reports the earlier page.
    const float target = step * static_cast<float>(isAlignToCurrentPage ? currentPage : currentPage + direction);
    for (;;) {
        const float position = Position();
        // Each frame covers the scrollSpeed share of what remains: at 0.2, a distance of 0.25
        // shrinks to 0.2, then 0.16. Such steps only get smaller, so movementTreshold ends the
        // loop and the content rests near the target, not exactly on it.
        const bool away = direction > 0 ? position < target - movementTreshold : position > target + movementTreshold;
        if (!away) break;
        SetPosition(position + (target - position) * scrollSpeed);
        co_await Engine::WaitForNextFrame();
    }
    isScrolling = false;
    OnCompleteEvent.Invoke(GetRelativePage());
}

void InfiniteScrollSnap::OnEnable() {
    isScrolling = false;
    InitScroll(0);
}

void InfiniteScrollSnap::OnBeginDrag(Engine::PointerEventData&) {
    StopAllCoroutines();
    // A stopped glide never reaches the line that clears the flag; left set, it would make OnDrag
    // and Move return at once.
    isScrolling = false;
}

void InfiniteScrollSnap::OnDrag(Engine::PointerEventData& eventData) {
    if (isScrolling) return;
    accumulatedSwipe += eventData.delta.x;
    accumulatedSwipeTime += Engine::Time::deltaTime();
    if (step <= 0.0f) return;
    // With a step of 0.25, position 0.4 is 1.6 steps and rounds to page 2.
    const int nearest = Engine::Mathf::RoundToInt(Position() / step);
    if (nearest != LastPage) currentPage = nearest;
    LastPage = nearest;
}

void InfiniteScrollSnap::OnEndDrag(Engine::PointerEventData&) {
    if (!isScrolling && step > 0.0f) {
        const float width = static_cast<float>(Engine::Screen::width());
        const float travel = std::fabs(accumulatedSwipe);
        // On a screen 1000 wide, the default minimum of 0.05 makes a quick swipe one of more than
        // 50 and less than 400, done in under 0.15 seconds.
        const bool quick = travel > minQuickSwipeAmount * width && travel < 0.4f * width && accumulatedSwipeTime < 0.15f;
        if (quick) {
            // The pointer moving right pulls the previous page into view.
            if (accumulatedSwipe > 0.0f) {
                MoveLeft();
            } else {
                MoveRight();
            }
        } else {
            const float p = Position();
            const float t = step * static_cast<float>(currentPage);
            if (p < t) StartCoroutine(MoveScrollRight(true));
            if (p > t) StartCoroutine(MoveScrollLeft(true));
        }
    }
    accumulatedSwipe = 0.0f;
    accumulatedSwipeTime = 0.0f;
}

VESK_COMPONENT(InfiniteScrollSnap, "InfiniteScrollSnap", Engine::MonoBehaviour) {
    f.Field("scrollSpeed", &InfiniteScrollSnap::scrollSpeed);
    f.Field("minQuickSwipeAmount", &InfiniteScrollSnap::minQuickSwipeAmount);
    f.Field("movementTreshold", &InfiniteScrollSnap::movementTreshold);
    f.Field("OnCompleteEvent", &InfiniteScrollSnap::OnCompleteEvent);
}
