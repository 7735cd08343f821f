#pragma once

#include "core/app/AppTables.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// The committed table set of data/bundles/tbl loaded as at login, with some files replaced, the
// campaign manager initialised on it, and the club managers emptied around each test.
class CampaignFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Reloads every table with the given files replaced, then the campaign manager.
    void LoadTables(const std::map<std::string, std::string>& overrides = {});
    // The user's club 1 with its preset lineup in roster 0, every card in the collection.
    void MakeUserClub();
};
