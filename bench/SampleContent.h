#pragma once

#include "base/settings/Config.h"
#include "base/settings/GameSetting.h"
#include "bench/AllocationCounter.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemManager.h"
#include "core/app/AppTables.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "tables/texts/AppString.h"
#include "ui/framework/MainUI.h"
#include "ui/toolkit/ColorRegister.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace Bench {

// The shipped sample content as the lobby holds it: the packed bundles, every design and
// string table, and the screen registry with its overlays. False when a part is missing.
inline bool LoadSampleContentOnce() {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    GameSetting::Language = GameSetting::LANGUAGE::KOR;
    Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
    CFG::CommonData patchMode;
    patchMode.patchMode = true;
    Config::commonConfig = patchMode;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VESK_BUNDLE_DIR) / "bundles")) {
        if (entry.path().extension() != ".g") continue;
        auto bundle = Engine::AssetBundle::LoadFromFile(entry.path().string());
        if (!bundle) return false;
        AssetLoader::LoadBundls(entry.path().stem().string(), bundle);
    }
    AppTables::Initialize();
    if (!AppString::Initialize()) return false;
    ColorRegister::Initialize();
    CardManager::Inst().Initialize(100);
    ItemManager::Initialize();
    if (!MainUI::Initialize()) return false;
    MainUI::SettingUI();
    return true;
}

// Loaded once per run: every benchmark of the lobby's screens shares it.
inline bool LoadSampleContent() {
    static const bool loaded = LoadSampleContentOnce();
    return loaded;
}

// The time of a frame and the allocations of the frames in which a shown second stays the same.
struct FrameCost {
    double nanosPerFrame = 0.0;
    double allocationsPerQuietFrame = 0.0;
};

// Runs the frames; `shownSecond` reads what a screen shows (its second, or its text) before and
// after each one, outside the counted allocations.
inline FrameCost RunFrames(std::int64_t frames, const std::function<std::int64_t()>& shownSecond) {
    std::uint64_t quietAllocations = 0;
    std::int64_t quietFrames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < frames; ++i) {
        const std::int64_t before = shownSecond();
        const std::uint64_t made = AllocationCount();
        Engine::Application::RunFrame();
        const std::uint64_t spent = AllocationCount() - made;
        if (shownSecond() == before) {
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

}  // namespace Bench
