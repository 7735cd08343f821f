/*
 * Builds a match for UI tests through the Match::Instance facade, with the module UI, the
 * direction and a bare typed module supplied here and the rest of the parts coming from
 * MatchTest::Bare. SetUp prepares those parts and the global settings; a test may then give
 * strings or resources, and calls Start, which creates the teams, initializes the facade, loads,
 * and switches to the wanted play module. After that link() reaches the UI the match made. The
 * journal, the resources root, the string table and the facade are shared by the whole process, so
 * TearDown puts them back for the next test.
 */
#pragma once

#include "base/settings/GameSetting.h"
#include "club/roster/TeamInfo.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/flow/GameModule.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/hub/Module.h"
#include "match/presentation/GameDirection.h"
#include "match/setup/DataManager.h"
#include "tables/texts/StringTBL.h"
#include "tests/match/state/BareParts.h"
#include "tests/match/state/MatchFixture.h"
#include "tests/mechanism/HubParts.h"
#include "ui/match/GameModuleUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace MatchUITest {

using Match::GameStateType;
using Match::PlayModuleType;

// What the recording parts saw, in order.
inline std::vector<std::string>& Journal() {
    // A static inside an inline function is one object for the whole program, so each source file
    // that includes this header writes to the same list. Lines left by one test would show up in
    // the next unless they are taken.
    static std::vector<std::string> lines;
    return lines;
}
inline void Note(std::string line) { Journal().push_back(std::move(line)); }
inline std::vector<std::string> Take() {
    std::vector<std::string> out = std::move(Journal());
    // A moved-from vector is valid but its contents are unspecified, so the clear is what makes
    // the journal certainly empty.
    Journal().clear();
    return out;
}

// A play module of a type and nothing else.
class TypedModule : public Match::Module {
public:
    explicit TypedModule(PlayModuleType type) : type_(type) {}
    PlayModuleType GetModuleType() const override { return type_; }

private:
    PlayModuleType type_;
};

// A text widget that keeps every text written into it.
class RecText : public Engine::Text {
public:
    void SetText(std::string_view value) override {
        // The view is copied into a string of its own, so the record outlives the caller's buffer.
        // Writing the same text twice leaves two entries, which text() alone could not show.
        written.emplace_back(value);
        Engine::Text::SetText(value);
    }
    std::vector<std::string> written;
};

// A match built through the facade (no players, the user's side chosen per test), the shipped
// UI templates as built-in resources, and the string table given per test.
class MatchUIFixture : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        Take();
        // The root is a global setting, so the old one is kept for TearDown to restore.
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
        GameSetting::Language = GameSetting::LANGUAGE::KOR;
        Match::MatchParts given;
        given.moduleUI = [] { return std::make_unique<GameModuleUI>(); };
        given.direction = [](Match::GameManager&) { return std::make_unique<Match::GameDirection>(nullptr); };
        // Only these three play types get a module; for another type the factory returns null, so
        // a test that needs one has to extend the condition.
        given.module = [](PlayModuleType type, Match::GameManager&) -> std::unique_ptr<Match::Module> {
            if (type != PlayModuleType::SinglePlay && type != PlayModuleType::SingleView &&
                type != PlayModuleType::CampaignSingleView)
                return nullptr;
            return std::make_unique<TypedModule>(type);
        };
        parts = MatchTest::Bare(std::move(given));
    }
    void TearDown() override {
        // The facade was handed data as a raw pointer, so the match has to end here, while the
        // fixture still owns a live DataManager.
        Match::Instance::Destroy();
        StringTBL::Inst().Destroy();
        Engine::Application::Reset();
        // The root moves back before the temporary folder is deleted, so it does not point at a
        // folder that is gone.
        Engine::Resources::SetRoot(previousRoot_);
        ReleaseTempResources();
        Take();
        MatchFixture::TearDown();
    }

    // Starts a campaign match whose module is `type`; `userSide` is the user's team.
    Match::GameManager& Start(PlayModuleType type, Match::FieldType userSide = Match::FieldType::Away) {
        // Assigning frees the DataManager of an earlier Start, which a running match was given by
        // pointer. Call Start once per test, or destroy the match first.
        data = std::make_unique<Match::DataManager>(Match::GameMode::Campaign, Match::GameSubMode::Single,
                                                    Match::PlayType::View);
        data->Initialize();
        for (Match::FieldType side : {Match::FieldType::Away, Match::FieldType::Home}) {
            auto info = std::make_shared<Match::TeamInfo>();
            info->fieldType = side;
            info->myTeam = side == userSide;
            // Teams are kept by user code: two sides need two codes.
            info->userCode = side == Match::FieldType::Away ? 1 : 2;
            data->teamMgr().AddTeam(info);
        }
        // ASSERT macros return without a value, so a function that returns a reference can only
        // use EXPECT here.
        EXPECT_TRUE(Match::Instance::Initialize(data.get(), nullptr, false, parts));
        Match::Instance::Loading();
        Match::Instance::ChangePlayModule(type, true);
        return *Match::Instance::gameMgr();
    }
    static GameModuleUI* link() {
        Match::GameManager* gm = Match::Instance::gameMgr();
        // The result is null both without a match and when the module UI is of another class, so
        // tests check it before use.
        return gm ? dynamic_cast<GameModuleUI*>(gm->gameModuleUI()) : nullptr;
    }

    // The "String" table from lines "id,text".
    void Strings(std::initializer_list<std::pair<int, std::string>> texts) {
        std::string file;
        // The pair {5, "Hi"} becomes the line "5,Hi," with the trailing comma closing the text
        // column.
        for (const auto& [id, text] : texts) file += std::to_string(id) + "," + text + ",\n";
        Provide("String", file);
        // The table is a singleton; what an earlier call loaded is dropped before the new text is
        // read.
        StringTBL::Inst().Destroy();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(StringTBL::Inst().Initialize());
    }

    static Engine::GameObject* MakeUIObject(const std::string& name, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->AddComponent<Engine::RectTransform>();
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // A UI object holding a canvas group, so canvas-group screens on it can fade.
    static Engine::GameObject* MakeGroupObject(const std::string& name, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* go = MakeUIObject(name, parent);
        go->AddComponent<Engine::CanvasGroup>();
        return go;
    }

    // A built-in resources folder of this test's own instead of the shipped one.
    void UseTempResources() {
        // The process id and the test name keep the folders of test programs running side by side
        // apart.
        temp_ = std::filesystem::temp_directory_path() /
                ("vesk-ui-match-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed before TearDown can leave files behind under the same name.
        std::filesystem::remove_all(temp_);
        std::filesystem::create_directories(temp_);
        Engine::Resources::SetRoot(temp_);
    }
    void WriteResource(const std::string& relative, const std::string& text) {
        // Needs UseTempResources first: with temp_ empty the path would be relative to the working
        // directory.
        const auto path = temp_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream is closed at the end of this statement, so the text is written out
        // before Refresh looks at the folder.
        std::ofstream(path, std::ios::binary) << text;
        Engine::Resources::Refresh();
    }

    // Owned here and only lent to the match, so it has to outlive it.
    std::unique_ptr<Match::DataManager> data;
    Match::MatchParts parts;

private:
    void ReleaseTempResources() {
        // An empty path means the test stayed with the shipped resources and there is no folder to
        // remove.
        if (temp_.empty()) return;
        std::filesystem::remove_all(temp_);
        temp_.clear();
    }

    std::filesystem::path previousRoot_;
    std::filesystem::path temp_;
};

}  // namespace MatchUITest
