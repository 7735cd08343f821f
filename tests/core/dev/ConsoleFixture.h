/*
 * Gives console tests the shipped resources, a preference folder of their own and an empty set of
 * screens. Reset runs before and after each test, because all this state is static; the resource
 * root is saved and put back.
 */
#pragma once

#include "core/assets/AssetLoader.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/RefreshUI.h"
#include "ui/framework/UIManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

// The shipped built-in resources and a fresh screen registry made on first use; nothing of
// the registry survives a test.
class ConsoleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        // A local static, so the folder is moved once per process. The process id keeps test
        // programs running side by side apart.
        static const bool prefsMoved = [] {
            Engine::PlayerPrefs::SetFolder(std::filesystem::temp_directory_path() /
                                           ("vesk-core-console-prefs-" + std::to_string(::getpid())));
            return true;
        }();
        (void)prefsMoved;
        // Comes after the move, so that it empties the temporary folder and not the user's own
        // preferences.
        Engine::PlayerPrefs::DeleteAll();
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(VESK_SOURCE_DIR "/data/resources");
        Reset();
    }
    void TearDown() override {
        Reset();
        Engine::Resources::SetRoot(previousRoot_);
        Engine::Debug::SetConsoleEnabled(true);
    }
    static void Reset() {
        AssetLoader::Destroy();
        UIManager::SetUiMainMgr(nullptr);
        MainUI::SetCameraCanvas(nullptr);
        MainUI::SetOverlayCanvas(nullptr);
        MainUI::SetUiCamera(nullptr);
        RefreshUI::Destroy();
        Engine::Input::ClearAll();
        Engine::Application::Reset();
    }

private:
    std::filesystem::path previousRoot_;
};
