#pragma once

#include "base/ITable.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The design tables a card reads, fed from small texts given to the asset loader's "TBL"
// group. The tables are singletons, so each test starts and ends with them emptied.
class CardTableFixture : public ::testing::Test {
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

    static std::vector<ITable*> Tables();
    static void DestroyTables() {
        for (ITable* table : Tables()) table->Destroy();
    }

    // Gives every table its text (the defaults below unless overridden) and loads them all.
    void LoadTables(const std::map<std::string, std::string>& overrides = {});

    // The defaults: cards 1001 (SS batter), 1002 (SP pitcher), 1003 (CF batter of kind 2 without
    // statistics rows), 1004 (DH without an overall-weight row), 1005 (CF batter at the stat cap).
    static std::map<std::string, std::string> DefaultTexts();

    // Every table above from the committed sample files under data/bundles/tbl/.
    void LoadSampleTables();

private:
    void Provide(const std::map<std::string, std::string>& texts);
};
