/*
 * Measures what UI layout and frames cost in time and heap allocations: a forced layout of a large
 * grid, idle frames of that grid, frames of an empty engine and a dragged list. Replacements for
 * malloc, calloc and realloc feed one process-wide counter, and the benchmarks report differences
 * between two readings of it. Each benchmark resets the engine, builds its scene, runs three
 * frames to settle it, and only then starts to count. Each resets the engine again at the end, so
 * no scene reaches the next benchmark.
 */
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <string>

// Counts every heap allocation of the process (operator new ends in malloc), whoever defines
// operator new, so a benchmark can report allocations per frame.
namespace {
// Atomic because any thread may allocate; relaxed order is enough for a plain count. Its constant
// initialization makes it usable by allocations that happen before dynamic initializers run.
std::atomic<long long> heapAllocations{0};
}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
// The glibc entry points behind the public names. Forwarding to them avoids calling the
// replacements recursively, and the ordinary free still matches the memory. With the address
// sanitizer, which brings its own malloc, this block is left out and the counter stays at 0.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);

void* malloc(std::size_t size) {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    // Counts each call once, even if the block is resized in place.
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}
#endif

namespace {

using namespace Engine;

// A null parent leaves the new object without one, as MakeCanvas needs for its root.
RectTransform* Ui(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name);
    auto* rt = go->AddComponent<RectTransform>();
    if (parent) rt->SetParent(parent, false);
    return rt;
}

Canvas* MakeCanvas() {
    RectTransform* rt = Ui("Canvas", nullptr);
    rt->gameObject()->AddComponent<GraphicRaycaster>();
    return rt->gameObject()->AddComponent<Canvas>();
}

// 1000 cells of a 20-column grid, each an image with a label: 2000 widgets.
RectTransform* BuildGrid(Canvas* canvas) {
    RectTransform* panel = Ui("Grid", canvas->transform());
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({0, 0});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    // Sized to fit the 800 by 600 screen from Setup: 20 columns take 20 * 38 + 19 * 2 = 798
    // across, and 1000 / 20 = 50 rows take 50 * 11 + 49 * 1 = 599 down.
    grid->SetCellSize({38, 11});
    grid->SetSpacing({2, 1});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(20);
    for (int i = 0; i < 1000; ++i) {
        RectTransform* cell = Ui("Cell", panel);
        cell->gameObject()->AddComponent<Image>();
        RectTransform* label = Ui("Label", cell);
        // Anchors at opposite corners with a zero size delta make the label as large as its cell.
        label->SetAnchorMin({0, 0});
        label->SetAnchorMax({1, 1});
        label->SetSizeDelta({0, 0});
        auto* text = label->gameObject()->AddComponent<Text>();
        text->SetFontSize(9);
        text->SetText("Player " + std::to_string(i));
    }
    return panel;
}

// Starts from an empty engine with no leftover input, and a fixed screen size keeps the layouts
// comparable between runs.
void Setup() {
    Application::Reset();
    Input::ClearAll();
    Screen::SetSize(800, 600);
}

void BM_LayoutCanvasOf2000Widgets(benchmark::State& state) {
    Setup();
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = BuildGrid(canvas);
    Application::RunFrames(3);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = heapAllocations.load();
        // Rebuilds explicitly, since nothing in the grid changes between iterations. The counter
        // is read right around these two calls, so only their allocations are summed.
        LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
        Canvas::ForceUpdateCanvases();
        allocations += heapAllocations.load() - before;
    }
    state.counters["widgets"] = 2000;
    state.counters["allocs/layout"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Application::Reset();
}
BENCHMARK(BM_LayoutCanvasOf2000Widgets)->Unit(benchmark::kMicrosecond);

// Frames of the same canvas with nothing changing: the steady state.
void BM_SteadyFrameWith2000Widgets(benchmark::State& state) {
    Setup();
    Canvas* canvas = MakeCanvas();
    BuildGrid(canvas);
    Application::RunFrames(3);
    // Read after the build and the settling frames, so the creation of the widgets is not counted.
    const long long before = heapAllocations.load();
    for (auto _ : state) Application::RunFrame();
    state.counters["allocs/frame"] =
        static_cast<double>(heapAllocations.load() - before) / static_cast<double>(state.iterations());
    Application::Reset();
}
BENCHMARK(BM_SteadyFrameWith2000Widgets)->Unit(benchmark::kMicrosecond);

// The reference: a frame of an empty engine.
void BM_EmptyFrame(benchmark::State& state) {
    Setup();
    // The same three settling frames as in the widget benchmarks, so the results can be compared.
    Application::RunFrames(3);
    const long long before = heapAllocations.load();
    for (auto _ : state) Application::RunFrame();
    state.counters["allocs/frame"] =
        static_cast<double>(heapAllocations.load() - before) / static_cast<double>(state.iterations());
    Application::Reset();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// A finger drags a 100-item list of buttons up and down for 600 frames; the first 60 warm the
// pools up, the other 540 are counted.
void BM_ScrollListOf100For600Frames(benchmark::State& state) {
    Setup();
    // The drag arrives as touch input, so this scene needs an event system and an input module,
    // which the other scenes do without.
    GameObject* es = GameObject::Create("EventSystem");
    es->AddComponent<EventSystem>();
    es->AddComponent<StandaloneInputModule>();
    Canvas* canvas = MakeCanvas();
    RectTransform* view = Ui("List", canvas->transform());
    view->SetSizeDelta({300, 500});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<Mask>();
    RectTransform* content = Ui("Content", view);
    // Anchored and pivoted at the top edge, so the content grows downward as the fitter sets its
    // height.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Rows keep their preferred height of 57. A hundred of them need at least 5700 against a view
    // of 500, which leaves plenty to scroll.
    column->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 100; ++i) {
        RectTransform* item = Ui("Item", content);
        item->gameObject()->AddComponent<Image>();
        item->gameObject()->AddComponent<Button>();
        item->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(57);
        RectTransform* label = Ui("Label", item);
        label->SetAnchorMin({0, 0});
        label->SetAnchorMax({1, 1});
        label->SetSizeDelta({0, 0});
        label->gameObject()->AddComponent<Text>()->SetText("Player " + std::to_string(i));
    }
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    Application::RunFrames(3);

    long long counted = 0;
    long long countedFrames = 0;
    for (auto _ : state) {
        Input::BeginTouch(0, {400, 100});
        for (int frame = 0; frame < 600; ++frame) {
            // Read before the touch moves, so the count covers the input call as well as the
            // frame.
            const long long before = heapAllocations.load();
            // Up for 200 frames, down for 200, up again, 2 pixels a frame.
            const int phase = frame % 400;
            // Frame 0 gives 100, frame 199 gives 498, frame 200 gives 500 and frame 399 gives 102;
            // frame 400 starts again at 100. The finger never jumps at a turn.
            const float y = phase < 200 ? 100.0f + 2.0f * static_cast<float>(phase) : 500.0f - 2.0f * static_cast<float>(phase - 200);
            Input::MoveTouch(0, {400, y});
            Application::RunFrame();
            // The warm-up is skipped in every iteration, not just the first, so each one adds 540
            // frames to the divisor.
            if (frame >= 60) {
                counted += heapAllocations.load() - before;
                ++countedFrames;
            }
        }
        Input::EndTouch(0);
        // Lets the engine process the release; StopMovement then ends any remaining glide, so the
        // next drag starts on a list at rest. This extra frame is timed but not counted, so one
        // iteration's time covers 601 frames.
        Application::RunFrame();
        scroll->StopMovement();
    }
    state.counters["frames"] = 600;
    // Gives 0 instead of dividing by zero if no frame was counted.
    state.counters["allocs/frame"] = countedFrames ? static_cast<double>(counted) / static_cast<double>(countedFrames) : 0.0;
    Application::Reset();
}
BENCHMARK(BM_ScrollListOf100For600Frames)->Unit(benchmark::kMillisecond);

}  // namespace
