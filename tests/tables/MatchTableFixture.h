#pragma once

#include "base/ITable.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

// An empty asset loader whose "TBL" group serves the texts a test provides, and the sample
// tables of data/bundles/tbl on request. Tables are emptied before and after each test.
class MatchTableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
    }
    void TearDown() override { AssetLoader::Destroy(); }

    // Replaces what an earlier call provided under the same name.
    static void Provide(std::string_view file, std::string_view text) {
        const std::string key = "TBL/" + std::string(file);
        if (auto earlier = AssetLoader::resc().FindResc(key)) earlier->MarkDestroyed();
        AssetLoader::resc().AddResc(key, std::make_shared<Engine::TextAsset>(std::string(file), std::string(text)));
    }

    static std::string SampleText(std::string_view file) {
        std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/" + std::string(file) + ".csv",
                         std::ios::binary);
        EXPECT_TRUE(in) << file;
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void ProvideSample(std::string_view file) { Provide(file, SampleText(file)); }

    // n lines, the line number in the chosen cell and "x" in the cells before it.
    static std::string Lines(int n, int cell = 0) {
        std::string text;
        for (int i = 0; i < n; ++i) {
            for (int c = 0; c < cell; ++c) text += "x,";
            text += std::to_string(i) + ".5\n";
        }
        return text;
    }
};
