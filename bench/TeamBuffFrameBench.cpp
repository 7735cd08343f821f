#include "base/settings/Config.h"
#include "base/settings/GameSetting.h"
#include "bench/AllocationCounter.h"
#include "bench/NoAnswers.h"
#include "bench/SampleContent.h"
#include "club/account/UserInfo.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemManager.h"
#include "club/teambuff/TeamBuffInfoList.h"
#include "club/teambuff/TeamBuffManager.h"
#include "core/app/AppTables.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/platform/WallClock.h"
#include "tables/texts/AppString.h"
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
    links.answers = Bench::NoAnswers::For(UI::TeamBuffBoxUI);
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
    const auto shownSecond = [&timer] { return static_cast<std::int64_t>(std::floor(timer.totalSeconds())); };
    Bench::FrameCost open;
    for (auto _ : state) {
        const Bench::FrameCost one = Bench::RunFrames(1, shownSecond);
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
    const Bench::FrameCost idle = Bench::RunFrames(frames, shownSecond);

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
