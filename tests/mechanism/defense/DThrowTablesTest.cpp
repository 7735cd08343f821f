/*
 * Loads the four throw and catch motion tables from the CSV files under data/bundles/tbl and
 * checks that their condition rows name motions the matching info table holds. The fixture
 * registers the texts with AssetLoader under "TBL/" keys, then initializes the table singletons;
 * TearDown destroys both, so the files are read again for the next test.
 */
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "tables/motion/DThrowCatchMotionConditionTBL.h"
#include "tables/motion/DThrowCatchMotionInfoTBL.h"
#include "tables/motion/DThrowMotionConditionTBL.h"
#include "tables/motion/DThrowMotionInfoTBL.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace DThrowTablesTestLocal {

namespace {

// The shipped sample rows, read from the data folder.
class DThrowSampleTables : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"DThrowMotionInfo", "DThrowMotionCondition", "DThrowCatchMotionInfo",
                                 "DThrowCatchMotionCondition"}) {
            std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/" + file + ".csv", std::ios::binary);
            // A failed ASSERT in SetUp makes gtest skip the test body but still run TearDown.
            ASSERT_TRUE(in) << file;
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration.
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            AssetLoader::resc().AddResc(std::string("TBL/") + file, std::make_shared<Engine::TextAsset>(file, text));
        }
        ASSERT_TRUE(DThrowMotionInfoTBL::Inst().Initialize());
        ASSERT_TRUE(DThrowMotionConditionTBL::Inst().Initialize());
        ASSERT_TRUE(DThrowCatchMotionInfoTBL::Inst().Initialize());
        ASSERT_TRUE(DThrowCatchMotionConditionTBL::Inst().Initialize());
    }
    void TearDown() override {
        DThrowMotionInfoTBL::Inst().Destroy();
        DThrowMotionConditionTBL::Inst().Destroy();
        DThrowCatchMotionInfoTBL::Inst().Destroy();
        DThrowCatchMotionConditionTBL::Inst().Destroy();
        AssetLoader::Destroy();
    }
};

TEST_F(DThrowSampleTables, OnlyTheLastThrowRowHoldsAlwaysAndEveryRowNamesAMotion) {
    const auto& rows = DThrowMotionConditionTBL::GetData();
    ASSERT_FALSE(rows.empty());
    std::vector<int> unconditional;
    for (size_t i = 0; i < rows.size(); ++i) {
        // With 12 rows the list must end up as exactly {11}, so a second row without conditions
        // fails the test, and so does one placed earlier.
        if (rows[i].Count <= 0) unconditional.push_back(static_cast<int>(i));
        EXPECT_NE(DThrowMotionInfoTBL::GetData(rows[i].Result), nullptr) << rows[i].Index;
        EXPECT_NE(DThrowMotionInfoTBL::GetData(rows[i].DoubleStepID), nullptr) << rows[i].Index;
    }
    EXPECT_EQ(unconditional, std::vector<int>{static_cast<int>(rows.size()) - 1});
    // Ids are collected rather than asserted one by one, so a failure prints the whole list of
    // absent motions.
    std::vector<int> missing;
    for (int id : {1, 50003, 50004, 50005, 50006, 50007, 50008, 50009, 50101, 50102, 50103, 50104, 50105, 50106,
                   50107}) {
        if (!DThrowMotionInfoTBL::GetData(id)) missing.push_back(id);
    }
    EXPECT_EQ(missing, std::vector<int>{});
}

TEST_F(DThrowSampleTables, CatchMotionsTheCodeNamesExistAndEveryRowNamesOne) {
    std::vector<int> missing;
    for (int id : {1, 2, 1001, 2001, 2002, 101, 102, 103, 104, 105}) {
        if (!DThrowCatchMotionInfoTBL::GetData(id)) missing.push_back(id);
    }
    EXPECT_EQ(missing, std::vector<int>{});
    bool fallbackAtBound = false;
    for (const DThrowCatchMotionCondition& row : DThrowCatchMotionConditionTBL::GetData()) {
        EXPECT_NE(DThrowCatchMotionInfoTBL::GetData(row.Result), nullptr) << row.Index;
        // Both conditions must hold on the same row; a single such row is enough.
        fallbackAtBound |= row.Count <= 0 && row.Priority == 10000;
    }
    // A reception that meets no other row still has a motion of its own.
    EXPECT_TRUE(fallbackAtBound);
}

}  // namespace

}  // namespace DThrowTablesTestLocal
