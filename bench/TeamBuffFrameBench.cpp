#include "bench/AllocationCounter.h"
#include "bench/SampleContent.h"
#include "base/Config.h"
#include "base/GameSetting.h"
#include "club/account/UserInfo.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemManager.h"
#include "club/teambuff/TeamBuffInfoList.h"
#include "club/teambuff/TeamBuffManager.h"
#include "core/AppTables.h"
#include "core/AssetLoader.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/platform/WallClock.h"
#include "tables/AppString.h"
#include "ui/framework/MainUI.h"
#include "ui/teambuff/TeamBuffBoxUI.h"
#include "ui/teambuff/TeamBuffProgressBoxUI.h"
#include "ui/toolkit/ColorRegister.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>

// A lobby frame with the team-buff box and a progress box open over a running development,
// against the same frame with both hidden: the boxes' watches cost little and, between two
// shown seconds, allocate nothing.
namespace {

// Runs frames and reports their time and the allocations of the frames in which the shown
// second of the development stays the same.
struct FrameCost {
    double nanosPerFrame = 0.0;
    double allocationsPerQuietFrame = 0.0;
};

FrameCost RunFrames(std::int64_t frames, const ExpireTimer& timer) {
    std::uint64_t quietAllocations = 0;
    std::int64_t quietFrames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < frames; ++i) {
        const double before = std::floor(timer.totalSeconds());
        const std::uint64_t made = Bench::AllocationCount();
        Engine::Application::RunFrame();
        const std::uint64_t spent = Bench::AllocationCount() - made;
        if (std::floor(timer.totalSeconds()) == before) {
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

void BM_TeamBuffBoxFrame(benchmark::State& state) {
    // The benchmark runs this more than once: the content and the screens stay loaded.
    static const bool loaded = Bench::LoadSampleContent();
    if (!loaded) {
        state.SkipWithError("sample content missing");
        return;
    }
    Engine::WallClock::FollowVirtualClock(true);
    TeamBuffManager& manager = TeamBuffManager::Inst();
    manager.Initialize();
    manager.AddDeck(1);
    manager.SetDeckInfoList();
    // A development far from its end, so no frame of the run finishes it.
    manager.AddBuff(111101, TeamBuff::BuffState::Progress, 86400 * 30);
    TeamBuffLinks links;
    links.sendDeckOpen = [](int) { return true; };
    links.sendBuffNew = [](int, int) { return true; };
    links.sendFastProduct = [](int, int, int) { return true; };
    links.sendBuffUpdate = [](int) { return true; };
    links.registAnswer = [](UI, int, std::function<void()>) {};
    links.registBuffAnswer = [](UI, int, std::function<void(std::shared_ptr<TeamBuffBase>)>) {};
    links.clearRegist = [](UI, int) {};
    TeamBuffBoxUI* box = TeamBuffBoxUI::Open(1, links);
    TeamBuffProgressBoxUI* progress = box ? TeamBuffProgressBoxUI::Open(box->infoList->GetInfo(111101), box->infoList) : nullptr;
    if (!box || !progress) {
        state.SkipWithError("boxes did not open");
        return;
    }
    progress->onRefresh = [] {};
    const ExpireTimer& timer = progress->info->progressInfo.timer;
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

    // The reference in the same run: the same frames with both boxes hidden.
    progress->SetActive(false);
    box->SetActive(false);
    Engine::Application::RunFrames(2);
    const FrameCost idle = RunFrames(frames, timer);

    state.counters["idle_ns"] = idle.nanosPerFrame;
    state.counters["ratio"] = open.nanosPerFrame / idle.nanosPerFrame;
    state.counters["allocs_per_quiet_frame"] = open.allocationsPerQuietFrame;
    state.counters["idle_allocs_per_frame"] = idle.allocationsPerQuietFrame;
    if (open.allocationsPerQuietFrame > idle.allocationsPerQuietFrame)
        state.SkipWithError("the open boxes allocate between two shown seconds");
    manager.Destroy();
    Engine::WallClock::Reset();
}
BENCHMARK(BM_TeamBuffBoxFrame);

}  // namespace
