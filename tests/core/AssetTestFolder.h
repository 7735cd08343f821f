#pragma once

#include "base/settings/Config.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/BundleWriter.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// A fresh engine with its own built-in folder and bundle files in a temporary folder, patch mode
// off, and an empty asset loader. Files are written by the test before it loads them.
class AssetTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        root_ = std::filesystem::temp_directory_path() /
                ("vesk-assets-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "resources");
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(root_ / "resources");
        SetPatchMode(false);
    }

    void TearDown() override {
        AssetLoader::Destroy();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::AssetLoadQueue::Clear();
        Engine::Resources::SetRoot(previousRoot_);
        Config::commonConfig.reset();
        std::filesystem::remove_all(root_);
    }

    static void SetPatchMode(bool on) {
        CFG::CommonData common;
        common.patchMode = on;
        Config::commonConfig = common;
    }

    static std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
    static std::vector<std::uint8_t> Png(int width, int height) { return Engine::Texture2D(width, height).EncodeToPNG(); }

    // A built-in resource file, relative to the built-in folder, with its extension.
    void WriteResource(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        const auto path = root_ / "resources" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        Engine::Resources::Refresh();
    }

    // Packs the files into a bundle file and registers it under its key.
    std::shared_ptr<Engine::AssetBundle> RegisterBundle(const std::string& key, Engine::BundleWriter::Entries files) {
        const auto file = root_ / (key + ".g");
        EXPECT_TRUE(Engine::BundleWriter::Pack(std::move(files), key, file));
        auto bundle = Engine::AssetBundle::LoadFromFile(file.string());
        EXPECT_TRUE(bundle);
        AssetLoader::LoadBundls(key, bundle);
        return bundle;
    }

    // One frame, with the asset loads advanced.
    static void Frame() {
        Engine::AssetLoadQueue::Pump();
        Engine::Application::RunFrame();
    }

    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};
