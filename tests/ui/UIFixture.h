#pragma once

#include "core/assets/AssetLoader.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/RefreshUI.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace UITest {

// What the probe screens saw, in order, as "object.Call" lines.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

inline std::vector<std::string> TakeJournal() {
    std::vector<std::string> out = std::move(Journal());
    Journal().clear();
    return out;
}

// A screen that writes its hooks to the journal; `handlesBack` is what Shuts answers.
class ProbeUI : public UIBase {
public:
    void Init() override { Note("Init"); }
    void Clear() override { Note("Clear"); }
    bool Shuts() override {
        Note("Shuts");
        return handlesBack;
    }
    void SetActive(bool value) override {
        Note(value ? "SetActive(true)" : "SetActive(false)");
        UIBase::SetActive(value);
    }
    void SetStatic(bool value) override {
        Note(value ? "SetStatic(true)" : "SetStatic(false)");
        UIBase::SetStatic(value);
    }
    void OnEnable() override { Note("OnEnable"); }

    void Note(const std::string& call) { Journal().push_back(gameObject()->name() + "." + call); }

    bool handlesBack = false;
};

// A screen of another kind, for kind mismatches.
class OtherUI : public UIBase {};

// Every test starts from an empty engine with no registry and no bus, and leaves one behind.
class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        // The settings the registry reads stay in this process's own store, never saved.
        static const bool prefsMoved = [] {
            Engine::PlayerPrefs::SetFolder(std::filesystem::temp_directory_path() /
                                           ("vesk-ui-prefs-" + std::to_string(::getpid())));
            return true;
        }();
        (void)prefsMoved;
        Engine::PlayerPrefs::DeleteAll();
        Reset();
    }
    void TearDown() override {
        Reset();
        // A test that sized the screen leaves the next one the default size.
        Engine::Screen::Reset();
        ReleaseTempResources();
        Engine::Debug::SetConsoleEnabled(true);
    }

    static void Reset() {
        AssetLoader::Destroy();
        UIManager::SetUiMainMgr(nullptr);
        MainUI::SetCameraCanvas(nullptr);
        MainUI::SetOverlayCanvas(nullptr);
        MainUI::SetUiCamera(nullptr);
        RefreshUI::Destroy();
        Engine::Application::Reset();
        TakeJournal();
    }

    // A UI object: a rect transform under the parent, at the local pose the parent gives it.
    static Engine::GameObject* MakeUIObject(const std::string& name, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->AddComponent<Engine::RectTransform>();
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static Engine::GameObject* MakeObject(const std::string& name, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }

    // A built-in resources folder of this test's own, with the files the test writes.
    void UseTempResources() {
        resources_ = std::filesystem::temp_directory_path() /
                     ("vesk-ui-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(resources_);
        std::filesystem::create_directories(resources_);
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(resources_);
        ownsResources_ = true;
    }
    void WriteResource(const std::string& relative, const std::string& text) {
        const auto path = resources_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        Engine::Resources::Refresh();
    }
    void RemoveResource(const std::string& relative) {
        std::filesystem::remove(resources_ / relative);
        Engine::Resources::Refresh();
    }
    // Copies a file of the shipped built-in resources into this test's folder.
    void CopyShippedResource(const std::string& relative) {
        const auto to = resources_ / relative;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources" / relative, to,
                                   std::filesystem::copy_options::overwrite_existing);
        Engine::Resources::Refresh();
    }
    void ReleaseTempResources() {
        if (!ownsResources_) return;
        Engine::Resources::SetRoot(previousRoot_);
        std::filesystem::remove_all(resources_);
        ownsResources_ = false;
    }

    static std::vector<std::string> ChildNames(const Engine::GameObject* go) {
        std::vector<std::string> names;
        const Engine::Transform* t = go->transform();
        for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->name());
        return names;
    }

private:
    std::filesystem::path resources_;
    std::filesystem::path previousRoot_;
    bool ownsResources_ = false;
};

}  // namespace UITest
