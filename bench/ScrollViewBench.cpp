/*
 * Scrolls two long lists and checks what scrolling costs them once they have settled. Both
 * benchmarks build a small object tree with the helpers below, run some uncounted warm-up steps
 * and only then open an AllocationScope around the measured loop. The first calls the scroll
 * view's update directly and fails on an allocation; the second runs whole frames and fails if the
 * list's item ring changes size. Both reset the application before building and after reporting.
 */
#include "bench/AllocationCounter.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/scroll/InfiniteScrollRect.h"
#include "ui/scroll/RecyclingListView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

// Scroll events through long lists: the recycling views must re-use their few item views
// without allocating, however far the list goes.
namespace {

using namespace Engine;

// Creates a named object with a RectTransform. A null parent leaves it without one, as for the
// canvas and the row template.
RectTransform* Ui(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name);
    auto* rt = go->AddComponent<RectTransform>();
    if (parent) rt->SetParent(parent, false);
    return rt;
}

// Hands back the transform it was given, so a call can wrap Ui and still yield the pointer for
// later setup.
RectTransform* Place(RectTransform* rt, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size) {
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    return rt;
}

RectTransform* Canvas() {
    Debug::SetConsoleEnabled(false);
    Application::Reset();
    Screen::SetSize(800, 600);
    RectTransform* canvas = Ui("Canvas", nullptr);
    // The qualifier is needed: inside this namespace the plain name Canvas finds this function,
    // not the engine's component.
    canvas->gameObject()->AddComponent<Engine::Canvas>();
    return canvas;
}

// 10,000 rows through 8 views of 100 in a view of 400: each step scrolls one row down and
// recycles one view; at the end the list starts over.
void BM_InfiniteScrollMoves(benchmark::State& state) {
    constexpr int rows = 10000;
    // Four rows of 100 fill the view of 400, so eight views leave four to spare for recycling.
    constexpr int views = 8;
    RectTransform* canvas = Canvas();
    RectTransform* list = Place(Ui("List", canvas), {0, 0}, {0, 0}, {0.5f, 1}, {300, 400});
    // Inactive while it is assembled, so the scroll component has its content and axis set before
    // the list becomes active and OnStart runs.
    list->gameObject()->SetActive(false);
    RectTransform* content = Place(Ui("Content", list), {0, 1}, {1, 1}, {0.5f, 1}, {0, 100.0f * views});
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    for (int i = 0; i < views; ++i) Place(Ui("V" + std::to_string(i), content), {0, 1}, {0, 1}, {0, 1}, {100, 100});
    auto* scroll = list->gameObject()->AddComponent<InfiniteScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    list->gameObject()->SetActive(true);
    scroll->OnStart(views, rows);
    std::int64_t filled = 0;
    // The running sum gives the callback a result that is used after the loop. The capture by
    // reference is valid because the list is used only within this function.
    scroll->onItemUpdated().Add([&filled](RectTransform*, int index) { filled += index; });
    Application::RunFrame();

    // One step is a move by exactly one row height, starting from wherever the content is now, so
    // it also works right after ResetPosition. UpdateItem is called directly and no frame runs,
    // which keeps the frame loop out of the measured time.
    auto step = [&] {
        if (scroll->lastIndex() >= rows) scroll->ResetPosition();
        content->SetAnchoredPosition(content->anchoredPosition() + Vector2(0, 100));
        scroll->UpdateItem();
    };
    // Warm-up: 64 steps take the 8 views round 8 times, so first-use allocations happen before the
    // count starts.
    for (int i = 0; i < 64; ++i) step();

    const Bench::AllocationScope allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) step();
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    const double iterations = static_cast<double>(state.iterations());
    // Read before the reference loop, so that loop cannot add to the count.
    const double perMove = static_cast<double>(allocations.Made()) / iterations;

    // The reference: the same content move without the scroll view.
    const auto refStart = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < state.iterations(); ++i) {
        content->SetAnchoredPosition(content->anchoredPosition() + Vector2(0, 1));
        benchmark::DoNotOptimize(content->anchoredPosition());
    }
    const std::chrono::duration<double, std::nano> refSpent = std::chrono::steady_clock::now() - refStart;
    state.counters["allocs_per_move"] = perMove;
    state.counters["reference_ns"] = refSpent.count() / iterations;
    // Both totals cover the same number of iterations, so they divide directly: 50 ms against 10
    // ms gives 5.
    state.counters["ratio"] = spent.count() / refSpent.count();
    benchmark::DoNotOptimize(filled);
    // No tolerance: one allocation in 1,000 moves gives 0.001 and fails the run.
    if (perMove > 0.0) state.SkipWithError("scroll moves allocate");
    Application::Reset();
}
BENCHMARK(BM_InfiniteScrollMoves);

// A recycling list of 100,000 rows scrolled from end to end by odd steps: the ring and the
// heap stay as they were after the first pass.
void BM_RecyclingListScroll(benchmark::State& state) {
    constexpr int rows = 100000;
    RectTransform* canvas = Canvas();
    RectTransform* view = Place(Ui("List", canvas), {0, 0}, {0, 0}, {0.5f, 1}, {300, 400});
    RectTransform* content = Place(Ui("Content", view), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // Steps place the content by hand, up to its full length, so the scroll view must not pull it
    // back to its bounds.
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    // The template for the rows: it has no parent and stays inactive, and its height of 37 does
    // not divide the step of 173.
    RectTransform* row = Place(Ui("Row", nullptr), {0, 1}, {1, 1}, {0.5f, 1}, {0, 37});
    row->gameObject()->SetActive(false);
    auto* rowItem = row->gameObject()->AddComponent<RecyclingListViewItem>();
    auto* list = view->gameObject()->AddComponent<RecyclingListView>();
    list->ChildObj = Ref<RecyclingListViewItem>(rowItem);
    std::int64_t bound = 0;
    list->ItemCallback = [&bound](RecyclingListViewItem*, int index) { bound += index; };
    list->SetCount(rows);
    // Read after SetCount, because the content was created with a height of 0.
    const float length = content->rect().height;
    float at = 0.0f;
    // A step covers 4 rows and 25 units, so the offset within a row keeps changing and repeats
    // only after 37 steps. Past the end it jumps back to the top in one move, the largest change
    // of position the list has to handle.
    auto step = [&] {
        at += 173.0f;
        if (at > length) at = 0.0f;
        content->SetAnchoredPosition({0, at});
        Application::RunFrame();
    };
    // 256 steps move 44,288 units, about 1,197 rows, before the ring's size is taken as the
    // baseline.
    for (int i = 0; i < 256; ++i) step();
    const size_t ring = list->childItems().size();

    const Bench::AllocationScope allocations;
    for (auto _ : state) step();
    // Covers everything a frame allocates, not the list alone, and is only reported; the ring's
    // size decides failure.
    const double perStep = static_cast<double>(allocations.Made()) / static_cast<double>(state.iterations());
    state.counters["ring_slots"] = static_cast<double>(list->childItems().size());
    state.counters["allocs_per_step"] = perStep;
    benchmark::DoNotOptimize(bound);
    if (list->childItems().size() != ring) state.SkipWithError("the ring grew while scrolling");
    Application::Reset();
}
BENCHMARK(BM_RecyclingListScroll);

}  // namespace
