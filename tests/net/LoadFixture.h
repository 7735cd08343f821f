/*
 * Puts the club's process-wide managers into a known, empty state around each test, on top of the
 * tables the base fixture loads. The base is set up first and torn down after the managers are
 * destroyed. TearDown also lifts packet locks and turns the console back on, since both outlive a
 * single test.
 */
#pragma once

#include "club/account/UserInfo.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemManager.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "engine/log/Debug.h"
#include "net/requests/GServer.h"
#include "net/requests/Packet.h"
#include "tests/match/setup/SampleTablesFixture.h"

#include <gtest/gtest.h>

namespace NetTest {

// The committed sample tables loaded as at login, and the club's managers prepared empty as
// AppData prepares them, so the codecs fill them as after a real login.
class LoadFixture : public SampleTablesFixture {
protected:
    void SetUp() override {
        SampleTablesFixture::SetUp();
        PrepareManagers();
    }
    void TearDown() override {
        DestroyManagers();
        SampleTablesFixture::TearDown();
        Packet::UnlockAll();
        Engine::Debug::SetConsoleEnabled(true);
    }

    // Destroying first lets a test call this again halfway, for instance once per case in a loop,
    // without an item of the previous case remaining.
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
        // Emptied by hand after Destroy, so that no pending entry reaches the next test.
        StuffManager::Inst().pendingWearers.clear();
        CardManager::Inst().Destroy();
    }
};

}  // namespace NetTest
