/*
 * Feeds CSV text to the AssetBundleLoadTBL singleton and checks row order, lookup by id and the
 * loads that must fail. The text is registered with AssetLoader as a TextAsset and parsed by
 * Initialize, so Provide has to run before Initialize. The table and the loader outlive a single
 * test, which is why the fixture destroys both before and after each one.
 */
#include "tables/content/AssetBundleLoadTBL.h"

#include "base/TableLoadError.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace AssetBundleLoadTBLTestLocal {

namespace {

class AssetBundleLoadTBLTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
        AssetBundleLoadTBL::Inst().Destroy();
    }
    void TearDown() override {
        AssetBundleLoadTBL::Inst().Destroy();
        AssetLoader::Destroy();
    }
    static void Provide(std::string_view text) {
        AssetLoader::resc().AddResc("TBL/AssetBundleLoad", std::make_shared<Engine::TextAsset>("AssetBundleLoad", text));
    }
    // Collects the keys in the order rows() yields them, so a comparison checks the order as well
    // as the content.
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& [id, row] : AssetBundleLoadTBL::rows()) ids.push_back(id);
        return ids;
    }
};

TEST_F(AssetBundleLoadTBLTest, TheSampleTableLoadsInFileOrder) {
    // Binary mode passes the bytes on unchanged, with no line-ending translation.
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/AssetBundleLoad.csv", std::ios::binary);
    ASSERT_TRUE(in);
    Provide(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));

    ASSERT_TRUE(AssetBundleLoadTBL::Inst().Initialize());
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(AssetBundleLoadTBL::Inst().ToString(), "AssetBundleLoadTBL(5)");
    const AssetBundleLoadData* row = AssetBundleLoadTBL::GetData(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->bundleName, "ui_playercard");
    EXPECT_EQ(row->path, "UI/PlayerCard");
}

TEST_F(AssetBundleLoadTBLTest, AMissingIdIsLoggedAndNothing) {
    Provide("7,tbl,TBL");
    ASSERT_TRUE(AssetBundleLoadTBL::Inst().Initialize());
    Engine::LogCapture log;
    EXPECT_EQ(AssetBundleLoadTBL::GetData(99), nullptr);
    // The 1 in brackets is the row count, the same figure ToString prints.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] AssetBundleLoadTBL(1) : id(99) is not exists!"});
}

TEST_F(AssetBundleLoadTBLTest, ADuplicateIdFailsTheLoadKeepingTheRowsBefore) {
    // The third line repeats key 3. Rows 3 and 4 are already stored when the exception leaves
    // Initialize and row 5 is never reached, so the ids are {3, 4} and key 3 still holds "a".
    Provide("3,a,A\n4,b,B\n3,c,C\n5,d,D");
    try {
        AssetBundleLoadTBL::Inst().Initialize();
        FAIL() << "the duplicate id was accepted";
    } catch (const TableLoadError& e) {
        EXPECT_STREQ(e.what(), "[TBL] AssetBundleLoad line 3: the key 3 is already in the table");
    }
    EXPECT_EQ(Ids(), (std::vector<int>{3, 4}));
    EXPECT_EQ(AssetBundleLoadTBL::GetData(3)->bundleName, "a");
}

TEST_F(AssetBundleLoadTBLTest, ARowMissingItsPathFailsTheLoad) {
    Provide("1,tbl");
    EXPECT_THROW(AssetBundleLoadTBL::Inst().Initialize(), TableLoadError);
    EXPECT_TRUE(Ids().empty());
}

}  // namespace

}  // namespace AssetBundleLoadTBLTestLocal
