#pragma once

#include "base/ITable.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "tests/mechanism/HubParts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A match's surroundings: the mechanism hub with its board, and design tables fed from small
// texts given to the asset loader's "TBL" group. Tables are singletons, so each test starts and
// ends with the ones it loaded emptied.
class MatchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
        // The board without mechanism managers.
        Vesk::Mechanism::Instance::Initialize({}, MechanismTest::OnlyGiven({}));
    }
    void TearDown() override {
        Vesk::Mechanism::Instance::Destroy();
        for (ITable* table : loaded_) table->Destroy();
        AssetLoader::Destroy();
    }

    Vesk::Mechanism::InfoContainer& board() { return *Vesk::Mechanism::Instance::INFO_CONTAINER(); }

    // A rule vector of `count` lines, zero but for the given lines.
    static std::string RuleText(int count, const std::map<int, float>& values) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            const auto it = values.find(i);
            text += (it == values.end() ? std::string("0") : std::to_string(it->second)) + ",x\n";
        }
        return text;
    }

    // A committed sample table.
    static std::string SampleText(const std::string& file) {
        std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/" + file + ".csv", std::ios::binary);
        EXPECT_TRUE(in) << file;
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    void Provide(const std::string& name, const std::string& text) {
        AssetLoader::resc().AddResc("TBL/" + name, std::make_shared<Engine::TextAsset>(name, text));
    }

    void Load(ITable& table) {
        table.Destroy();
        ASSERT_TRUE(table.Initialize()) << table.ToString();
        loaded_.push_back(&table);
    }

private:
    std::vector<ITable*> loaded_;
};
