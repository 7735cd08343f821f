#pragma once

#include "base/ITable.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// Tables fed from texts given to the asset loader's "TBL" group. The tables are singletons, so
// each test starts and ends with them emptied.
class PlayerTableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
        DestroyTables();
    }
    void TearDown() override {
        DestroyTables();
        AssetLoader::Destroy();
    }

    // Every table the tests of this folder fill.
    static void DestroyTables();

    // The loaded-object cache keeps the first asset of a path, so giving a file a new text
    // fills the cache again with every text given so far.
    void Provide(std::string_view file, std::string_view text) {
        provided_[std::string(file)] = std::string(text);
        AssetLoader::resc().Destroy();
        for (const auto& [name, content] : provided_) {
            AssetLoader::resc().AddResc("TBL/" + name, std::make_shared<Engine::TextAsset>(name, content));
        }
    }
    // The committed sample file data/bundles/tbl/<file>.csv.
    static std::string SampleText(std::string_view file) {
        std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/" + std::string(file) + ".csv",
                         std::ios::binary);
        EXPECT_TRUE(in) << file;
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Provides the text and loads the table from it.
    bool Load(ITable& table, std::string_view file, std::string_view text) {
        Provide(file, text);
        return table.Initialize();
    }

private:
    std::map<std::string, std::string> provided_;
};
