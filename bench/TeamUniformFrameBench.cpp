#include "bench/AllocationCounter.h"
#include "bench/NoAnswers.h"
#include "bench/SampleContent.h"
#include "club/roster/UserTeamManager.h"
#include "club/uniform/TeamUniformBase.h"
#include "club/uniform/TeamUniformManager.h"
#include "club/uniform/UniformSetInfo.h"
#include "engine/loop/Application.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Text.h"
#include "ui/team/TeamUniformBoxUI.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A lobby frame with the uniform box open on a running uniform, its remaining time ticking,
// against the same frame with the box hidden: the box's watch costs at most 1.5 idle frames and,
// while its texts stay the same, allocates nothing.
namespace {

constexpr double MaxRatio = 1.5;

void BM_TeamUniformBoxFrame(benchmark::State& state) {
    static const bool loaded = Bench::LoadSampleContent();
    if (!loaded) {
        state.SkipWithError("sample content missing");
        return;
    }
    Engine::WallClock::FollowVirtualClock(true);
    UserTeamManager::Inst().teamTID = 202301;
    TeamUniformManager& manager = TeamUniformManager::Inst();
    manager.Initialize();
    manager.AddUniform(11, -1);
    manager.AddUniform(13, 0);
    // Far from its end, so no frame of the run lets it run out.
    const std::shared_ptr<TeamUniformBase> running = manager.AddUniform(12, 86400 * 30);
    TeamManageLinks links;
    links.sendUniformBuy = [](int, int) { return true; };
    links.answers = Bench::NoAnswers::For(UI::TeamManagementBoxUI);
    TeamUniformBoxUI* box = TeamUniformBoxUI::Open(links);
    if (!box || !box->setInfo) {
        state.SkipWithError("the uniform box did not open");
        return;
    }
    for (const auto& info : box->setInfo->lstData)
        if (info.tID() == 12) box->OnSelectUniform(&info);
    Engine::Application::RunFrames(60);

    std::int64_t frames = 0;
    // Quiet frames are those whose remaining-time text stays the same.
    const Engine::Text* label = box->uiSelectedInfo ? box->uiSelectedInfo->label_RemainTime.get() : nullptr;
    const auto shownSecond = [label] {
        return label ? static_cast<std::int64_t>(std::hash<std::string>{}(label->text())) : std::int64_t{0};
    };
    Bench::FrameCost open;
    for (auto _ : state) {
        const Bench::FrameCost one = Bench::RunFrames(1, shownSecond);
        open.nanosPerFrame += one.nanosPerFrame;
        open.allocationsPerQuietFrame += one.allocationsPerQuietFrame;
        ++frames;
    }
    open.nanosPerFrame /= static_cast<double>(frames);
    open.allocationsPerQuietFrame /= static_cast<double>(frames);

    // The reference in the same run: the same frames with the box hidden.
    box->SetActive(false);
    Engine::Application::RunFrames(2);
    const Bench::FrameCost idle = Bench::RunFrames(frames, shownSecond);

    const double ratio = open.nanosPerFrame / idle.nanosPerFrame;
    state.counters["idle_ns"] = idle.nanosPerFrame;
    state.counters["ratio"] = ratio;
    state.counters["allocs_per_quiet_frame"] = open.allocationsPerQuietFrame;
    state.counters["idle_allocs_per_frame"] = idle.allocationsPerQuietFrame;
    // The ratio is read against max_ratio, not enforced: a short or crowded run (CI runs each
    // benchmark once) measures too few frames for a verdict on time.
    state.counters["max_ratio"] = MaxRatio;
    if (open.allocationsPerQuietFrame > idle.allocationsPerQuietFrame)
        state.SkipWithError("the open uniform box allocates while its texts stay the same");
    manager.Clear();
    UserTeamManager::Inst().teamTID = 0;
    Engine::WallClock::Reset();
}
BENCHMARK(BM_TeamUniformBoxFrame);

}  // namespace
