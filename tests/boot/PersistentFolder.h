/*
 * Gives each test its own temporary folder, points the engine's persistent path into it, and puts
 * the earlier settings back afterwards. A derived fixture that overrides TearDown has to call this
 * one last, while its own cleanup can still use the folder.
 */
#pragma once

#include "engine/asset/Caching.h"
#include "engine/log/Debug.h"
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// A persistent data folder (and bundle cache) of its own for one test.
class PersistentFolder : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        // The process id and test name keep parallel runs apart; whatever an earlier run left
        // under the same name is removed first.
        root = std::filesystem::temp_directory_path() / ("vesk-p97-" + std::to_string(::getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "persistent");
        // Both settings are read before the path is switched, so TearDown restores what was there
        // before the test.
        previousPersistent_ = Engine::Paths::persistentDataPath();
        previousCache_ = Engine::Caching::cacheFolder();
        Engine::Paths::SetPersistentDataPath((root / "persistent").string());
    }
    void TearDown() override {
        Engine::Caching::SetCacheFolder(previousCache_);
        Engine::Paths::SetPersistentDataPath(previousPersistent_);
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(root, ignored);
        Engine::Debug::SetConsoleEnabled(true);
    }

    std::filesystem::path persistent() const { return root / "persistent"; }

    std::filesystem::path root;

private:
    std::string previousPersistent_;
    std::filesystem::path previousCache_;
};
