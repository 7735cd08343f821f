#include "bench/AllocationCounter.h"
#include "bench/SampleContent.h"
#include "club/roster/UserTeamManager.h"
#include "club/uniform/TeamUniformBase.h"
#include "club/uniform/TeamUniformManager.h"
#include "club/uniform/UniformSetInfo.h"
#include "engine/loop/Application.h"
#include "engine/platform/WallClock.h"
#include "ui/team/TeamUniformBoxUI.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>

// A lobby frame with the uniform box open on a running uniform, its remaining time ticking,
// against the same frame with the box hidden: the box's watch costs little and, between two
// shown seconds, allocates nothing.
namespace {

constexpr double MaxRatio = 1.5;

struct FrameCost {
    double nanosPerFrame = 0.0;
    double allocationsPerQuietFrame = 0.0;
};

FrameCost RunFrames(std::int64_t frames, const ExpireTimer& timer) {
    std::uint64_t quietAllocations = 0;
    std::int64_t quietFrames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < frames; ++i) {
        const double before = std::ceil(timer.totalSeconds());
        const std::uint64_t made = Bench::AllocationCount();
        Engine::Application::RunFrame();
        const std::uint64_t spent = Bench::AllocationCount() - made;
        if (std::ceil(timer.totalSeconds()) == before) {
            quietAllocations += spent;
            ++quietFrames;
        }
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    FrameCost cost;
    cost.nanosPerFrame = elapsed.count() / static_cast<double>(frames);
    cost.allocationsPerQuietFrame = quietFrames ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0.0;
    return cost;
}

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
    links.registAnswer = [](UI, int, std::function<void()>) {};
    links.clearRegist = [](UI, int) {};
    TeamUniformBoxUI* box = TeamUniformBoxUI::Open(links);
    if (!box || !box->setInfo) {
        state.SkipWithError("the uniform box did not open");
        return;
    }
    for (const auto& info : box->setInfo->lstData)
        if (info.tID() == 12) box->OnSelectUniform(&info);
    const ExpireTimer& timer = running->expireTimer;
    Engine::Application::RunFrames(60);

    std::int64_t frames = 0;
    FrameCost open;
    for (auto _ : state) {
        const FrameCost one = RunFrames(1, timer);
        open.nanosPerFrame += one.nanosPerFrame;
        open.allocationsPerQuietFrame += one.allocationsPerQuietFrame;
        ++frames;
    }
    open.nanosPerFrame /= static_cast<double>(frames);
    open.allocationsPerQuietFrame /= static_cast<double>(frames);

    // The reference in the same run: the same frames with the box hidden.
    box->SetActive(false);
    Engine::Application::RunFrames(2);
    const FrameCost idle = RunFrames(frames, timer);

    const double ratio = open.nanosPerFrame / idle.nanosPerFrame;
    state.counters["idle_ns"] = idle.nanosPerFrame;
    state.counters["ratio"] = ratio;
    state.counters["allocs_per_quiet_frame"] = open.allocationsPerQuietFrame;
    state.counters["idle_allocs_per_frame"] = idle.allocationsPerQuietFrame;
    if (open.allocationsPerQuietFrame > idle.allocationsPerQuietFrame)
        state.SkipWithError("the open uniform box allocates between two shown seconds");
    else if (ratio > MaxRatio)
        state.SkipWithError("the open uniform box costs more than 1.5 idle frames");
    manager.Clear();
    UserTeamManager::Inst().teamTID = 0;
    Engine::WallClock::Reset();
}
BENCHMARK(BM_TeamUniformBoxFrame);

}  // namespace
