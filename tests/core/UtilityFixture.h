#pragma once

#include "base/ITable.h"
#include "base/settings/GameSetting.h"
#include "club/account/UserInfo.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/platform/WallClock.h"
#include "tables/texts/StringTBL.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The text functions over tables given as texts to the asset loader's "TBL" group. Tables and
// the account are singletons, so each test starts and ends with them emptied.
class UtilityFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Engine::WallClock::Reset();
        // A clock that stands still, so a timer's remaining time is exactly what was set.
        Engine::WallClock::Set(Engine::DateTime(2026, 12, 26, 12, 0, 0));
        Engine::WallClock::FollowVirtualClock(true);
        AssetLoader::Destroy();
        UserInfo::Destroy();
        GameSetting::Language = GameSetting::LANGUAGE::KOR;
        StringTBL::Inst().Destroy();
    }
    void TearDown() override {
        for (ITable* table : loaded_) table->Destroy();
        StringTBL::Inst().Destroy();
        UserInfo::Destroy();
        AssetLoader::Destroy();
        Engine::WallClock::Reset();
    }

    // Gives the table its text and loads it; the table is emptied after the test.
    void Load(ITable& table, std::string_view file, std::string_view text) {
        provided_[std::string(file)] = std::string(text);
        AssetLoader::resc().Destroy();
        for (const auto& [name, content] : provided_) {
            AssetLoader::resc().AddResc("TBL/" + name, std::make_shared<Engine::TextAsset>(name, content));
        }
        table.Destroy();
        ASSERT_TRUE(table.Initialize()) << file;
        loaded_.push_back(&table);
    }
    // The "String" table from lines "id,text"; the Chinese column is left empty.
    void Strings(std::initializer_list<std::pair<int, std::string_view>> texts) {
        std::string file;
        for (const auto& [id, text] : texts) file += std::to_string(id) + "," + std::string(text) + ",\n";
        Load(StringTBL::Inst(), "String", file);
    }

private:
    std::map<std::string, std::string> provided_;
    std::vector<ITable*> loaded_;
};
