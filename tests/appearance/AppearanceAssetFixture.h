/*
 * Gives each test a private resource folder on disk and empty caches, on top of the table fixture.
 * SetUp points the engine's resource root at the folder, the write helpers put files below it, and
 * TearDown puts the old root back before deleting the folder. The static helpers build assets in
 * memory and touch neither the folder nor the root.
 */
#pragma once

#include "base/assets/Resource.h"
#include "engine/asset/Material.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Texture2D.h"
#include "tests/appearance/AppearanceTableFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

// The table fixture with empty resource caches and a built-in resource folder of the test's own,
// into which a test writes the assets it loads.
class AppearanceAssetFixture : public AppearanceTableFixture {
protected:
    using Resource = Vesk::Models::Resource;

    void SetUp() override {
        AppearanceTableFixture::SetUp();
        Resource::cacheMgr().Clear();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep test programs that run at the same time
        // out of each other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("vesk-appearance-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        // A run that died before TearDown may have left a folder under the same name, as process
        // ids are reused.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // Read before SetRoot replaces it, since TearDown needs the old value.
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(folder_);
    }
    void TearDown() override {
        // Cleared here too, so that assets cached from this folder do not reach the next test.
        Resource::cacheMgr().Clear();
        Engine::Resources::SetRoot(previousRoot_);
        std::filesystem::remove_all(folder_);
        AppearanceTableFixture::TearDown();
    }

    // The path must be relative: joining an absolute one would drop folder_ and write outside it.
    // The temporary stream closes at the end of its statement, so the file can be read once this
    // returns.
    void Write(const std::string& path, const std::string& text) const {
        const auto file = folder_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A small image at "<path>.png".
    void WritePng(const std::string& path) const {
        const auto file = folder_ / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources/Sample/badge.png", file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void WritePrefab(const std::string& path, const nlohmann::json& doc) const { Write(path + ".prefab.json", doc.dump()); }

    // Malformed JSON throws from parse.
    static std::shared_ptr<Engine::PrefabAsset> Prefab(const std::string& name, const std::string& json) {
        return std::make_shared<Engine::PrefabAsset>(name, nlohmann::json::parse(json));
    }
    static std::shared_ptr<Engine::Texture2D> Texture(const std::string& name) {
        return std::make_shared<Engine::Texture2D>(2, 2, name);
    }
    static std::shared_ptr<Engine::Material> NewMaterial(const std::string& name) {
        return std::make_shared<Engine::Material>(name, "Vesk Shader/Player/Uniform");
    }

    std::filesystem::path folder_;
    std::filesystem::path previousRoot_;
};
