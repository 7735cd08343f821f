#pragma once

#include "base/Config.h"
#include "base/GameSetting.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemManager.h"
#include "core/AppTables.h"
#include "core/AssetLoader.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "tables/AppString.h"
#include "ui/framework/MainUI.h"
#include "ui/toolkit/ColorRegister.h"

#include <filesystem>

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

}  // namespace Bench
