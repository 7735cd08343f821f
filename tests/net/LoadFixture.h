#pragma once

#include "club/account/UserInfo.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemManager.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "core/AppTables.h"
#include "core/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "net/GServer.h"
#include "net/Packet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace NetTest {

// The committed sample tables loaded as at login, and the club's managers prepared empty as
// AppData prepares them, so the codecs fill them as after a real login.
class LoadFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(fs::path(VESK_SOURCE_DIR) / "data/bundles/tbl")) {
            if (entry.path().extension() != ".csv") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string name = entry.path().stem().string();
            AssetLoader::resc().AddResc("TBL/" + name, std::make_shared<Engine::TextAsset>(name, text));
        }
        AppTables::Initialize();
        PrepareManagers();
    }
    void TearDown() override {
        DestroyManagers();
        AppTables::Destroy();
        AssetLoader::Destroy();
        Engine::Application::Reset();
        Packet::UnlockAll();
        Engine::Debug::SetConsoleEnabled(true);
    }

    static void PrepareManagers() {
        DestroyManagers();
        UserInfo::Clear();
        UserInfo::Initialize();
        UserTeamManager::Inst().Initialize();
        ItemManager::Initialize();
        TeamUniformManager::Inst().Initialize();
        TeamUpgradeManager::Inst().Initialize();
        TeamBuffManager::Inst().Initialize();
        StuffManager::Initialize();
        CardManager::Inst().Initialize(100);
        Net::GServer::OnDefault(4);
    }
    static void DestroyManagers() {
        UserInfo::Destroy();
        UserTeamManager::Inst().Destroy();
        ItemManager::Destroy();
        TeamUpgradeManager::Inst().Destroy();
        TeamBuffManager::Inst().Destroy();
        StuffManager::Destroy();
        StuffManager::Inst().pendingWearers.clear();
        CardManager::Inst().Destroy();
    }
};

}  // namespace NetTest
