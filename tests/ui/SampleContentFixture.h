#pragma once

#include "tests/ui/UIFixture.h"

#include "base/ITable.h"
#include "base/settings/Config.h"
#include "base/settings/GameSetting.h"
#include "club/collection/CardManager.h"
#include "core/app/AppTables.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "tables/texts/AppString.h"
#include "ui/toolkit/ColorRegister.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace UITest {

// The shipped sample content as the client holds it after patching and login: every design
// table and the packed bundles (atlases, badges, item pictures, photos) answering in patch mode,
// and the built-in resources with the UI templates. Tests read the records the content ships.
class SampleContentFixture : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        GameSetting::Language = GameSetting::LANGUAGE::KOR;
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
        CFG::CommonData patchMode;
        patchMode.patchMode = true;
        Config::commonConfig = patchMode;
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(fs::path(VESK_BUNDLE_DIR) / "bundles")) {
            if (entry.path().extension() != ".g") continue;
            auto bundle = Engine::AssetBundle::LoadFromFile(entry.path().string());
            ASSERT_TRUE(bundle) << entry.path();
            AssetLoader::LoadBundls(entry.path().stem().string(), bundle);
        }
        AppTables::Destroy();
        AppTables::Initialize();
        ASSERT_TRUE(AppString::Initialize());
        ColorRegister::Initialize();
        CardManager::Inst().Initialize(100);
    }
    void TearDown() override {
        CardManager::Inst().Destroy();
        ColorRegister::Destroy();
        AppTables::Destroy();
        AppString::Destroy();
        Config::commonConfig.reset();
        UIFixture::TearDown();
        Engine::Resources::SetRoot(previousRoot_);
    }

    // Reloads one table from its sample file with rows of the test's own after it.
    static void AddRows(ITable& table, const std::string& file, std::string_view rows) {
        std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/" + file + ".csv", std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!text.empty() && text.back() != '\n') text += '\n';
        text += rows;
        // The loaded-object cache answers before the bundle, and keeps the first asset of a path.
        AssetLoader::resc().Destroy();
        AssetLoader::resc().AddResc("TBL/" + file, std::make_shared<Engine::TextAsset>(file, text));
        table.Destroy();
        ASSERT_TRUE(table.Initialize()) << file;
    }

    // What the log says went wrong: every distinct warning and error, in the order first seen.
    static std::vector<std::string> Problems(const Engine::LogCapture& log) {
        std::vector<std::string> out;
        for (const Engine::LogEntry& entry : log.Entries()) {
            if (entry.type == Engine::LogType::Info) continue;
            if (std::find(out.begin(), out.end(), entry.message) == out.end()) out.push_back(entry.message);
        }
        return out;
    }

private:
    std::filesystem::path previousRoot_;
};

}  // namespace UITest
