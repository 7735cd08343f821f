/*
 * Loads the committed sample tables from the source tree and checks that they are rich enough for
 * the screens built on them. The CSV files are read from disk, registered as text assets, parsed
 * by their tables and then examined for coverage, not for single values. There is no fixture, so
 * the test clears the asset loader first and destroys what it started at the end.
 */
#include "club/stuff/StuffManager.h"

#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/content/ItemTBL.h"
#include "tables/progression/StuffListTBL.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace ItemSampleContentTestLocal {

namespace {

// Returns void because the gtest ASSERT macros require it. A file that cannot be opened ends only
// this function, before the asset is registered; the caller runs on to its own checks.
void ProvideSample(const std::string& name) {
    // Opened as binary so that the bytes reach the parser without line ending translation.
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/" + name + ".csv", std::ios::binary);
    ASSERT_TRUE(in) << name;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AssetLoader::resc().AddResc("TBL/" + name, std::make_shared<Engine::TextAsset>(name, text));
}

}  // namespace

// The committed item and equipment samples hold what the inventory, item use and equipment
// screens need to run.
TEST(ItemSampleContent, ItemsEquipmentAndCapacity) {
    Engine::Debug::SetConsoleEnabled(false);
    AssetLoader::Destroy();
    for (const char* name : {"Item", "StuffList", "GameCommon"}) ProvideSample(name);
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    ASSERT_TRUE(StuffListTBL::Inst().Initialize());
    ASSERT_TRUE(GameCommonTBL::Inst().Initialize());

    std::set<ItemCategory> categories;
    for (const auto& [id, row] : ItemTBL::GetDicData()) categories.insert(row.itemCategory);
    // Compares whole sets, so an extra category fails just as a missing one does.
    EXPECT_EQ(categories, (std::set<ItemCategory>{ItemCategory::Cost, ItemCategory::Stuff, ItemCategory::Accel,
                                                  ItemCategory::Etc}));
    EXPECT_NE(ItemTBL::goldTID(), 0);
    EXPECT_NE(ItemTBL::cashTID(), 0);
    EXPECT_NE(ItemTBL::expTID(), 0);
    for (ItemEffectType type : {ItemEffectType::Box, ItemEffectType::ExpItem, ItemEffectType::AccelItem,
                                ItemEffectType::EquipItem, ItemEffectType::EquipRecipe}) {
        EXPECT_FALSE(ItemTBL::GetData(type).empty()) << EnumName(type);
    }
    EXPECT_EQ(ItemTBL::GetData(ItemEffectType::JokerCard).size(), 4u);  // one per card kind

    std::set<std::pair<StuffKind, StuffGrade>> designs;
    // Rows with the same kind and grade fall together in the set, so 40 means each combination is
    // present and not merely that there are 40 rows.
    for (const auto& [id, row] : StuffListTBL::GetDicData()) designs.emplace(row.kind, row.grade);
    EXPECT_EQ(designs.size(), 40u);  // ten kinds in four grades

    // Started only now that the tables are loaded; its capacity must come out above 0.
    StuffManager::Initialize();
    EXPECT_GT(StuffManager::Inst().maxStuffInvenCount, 0);
    StuffManager::Destroy();
    ItemTBL::Inst().Destroy();
    StuffListTBL::Inst().Destroy();
    GameCommonTBL::Inst().Destroy();
    AssetLoader::Destroy();
}

}  // namespace ItemSampleContentTestLocal
