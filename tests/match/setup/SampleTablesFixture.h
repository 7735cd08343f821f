/*
 * Fills the asset loader with each CSV file of the table folder, under "TBL/" and the file's bare
 * name, and then builds the application tables from them. Derived fixtures call this SetUp before
 * their own work and this TearDown after it.
 */
#pragma once

#include "core/app/AppTables.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

// The whole committed table set of data/bundles/tbl loaded as at login.
class SampleTablesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        // Assets left by an earlier test are dropped before the tables are added.
        AssetLoader::Destroy();
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(fs::path(VESK_SOURCE_DIR) / "data/bundles/tbl")) {
            if (entry.path().extension() != ".csv") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string name = entry.path().stem().string();
            AssetLoader::resc().AddResc("TBL/" + name, std::make_shared<Engine::TextAsset>(name, text));
        }
        // Has to follow the loop, because the tables are read from the assets it registered.
        AppTables::Initialize();
    }
    void TearDown() override {
        // Undoes the set-up in reverse, tables before the assets behind them.
        AppTables::Destroy();
        AssetLoader::Destroy();
        Engine::Application::Reset();
    }
};
