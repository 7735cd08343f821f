/*
 * Checks which part items and material slots take a skin, name or number texture, and what happens
 * to an item that has no material rows. The fixture feeds small PartsItem and PlayerSkinResource
 * tables, and the tests call the ResourceBuilder and ResourceCaching functions that look items up
 * in them.
 */
#include "appearance/PartsItemTBL.h"
#include "appearance/PlayerSkinResourceTBL.h"
#include "appearance/ResourceBuilder.h"
#include "appearance/ResourceCaching.h"
#include "tests/appearance/AppearanceTableFixture.h"

#include <string>

namespace PartsItemMaterialPathTestLocal {

namespace {

// The part-item material path that only the part material table reaches: its rules on which
// slots take the skin, the name and the number.
class PartsItemMaterialPathTest : public AppearanceTableFixture {
protected:
    // The rows must be provided before Initialize reads them. Items 1 to 3 are gloves of three
    // different kinds; 4 and 5 are the counterexamples.
    void SetUp() override {
        AppearanceTableFixture::SetUp();
        Provide("PartsItem", "1,pitcher glove,301,0,G\n2,outfield glove,308,0,G\n3,catcher glove,404,0,G\n"
                             "4,bat,101,0,B\n5,first catcher piece,400,0,C\n");
        Provide("PlayerSkinResource", "1,Skin_01\n2,Skin_02\n");
        ASSERT_TRUE(PartsItemTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerSkinResourceTBL::Inst().Initialize());
    }
    void TearDown() override {
        // The tables are singletons, so rows left in them would reach the next test.
        PartsItemTBL::Inst().Destroy();
        PlayerSkinResourceTBL::Inst().Destroy();
        AppearanceTableFixture::TearDown();
    }
};

TEST_F(PartsItemMaterialPathTest, AGlovesSecondMaterialTakesTheSkin) {
    struct Case {
        int item, materialIndex, skin;
        const char* texture;
    };
    // An empty texture means no skin. It comes from material index 1, from the bat and the catcher
    // piece, from skin 9, which has no row, and from item 99, which has none either.
    const Case cases[] = {{1, 2, 1, "Skin_01"}, {2, 2, 2, "Skin_02"}, {3, 2, 1, "Skin_01"}, {1, 1, 1, ""},
                          {4, 2, 1, ""},        {5, 2, 1, ""},        {1, 2, 9, ""},        {99, 2, 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + "/" + std::to_string(c.materialIndex) + "/" + std::to_string(c.skin));
        EXPECT_EQ(ResourceBuilder::CheckRaceSkinParts(c.item, c.materialIndex, c.skin), c.texture);
    }
}

TEST_F(PartsItemMaterialPathTest, NameAndNumberSlotsOfUniformMaterials) {
    struct Case {
        int slot;
        const char* material;
        bool name, number;
    };
    // Slot 3 takes the name on uniform materials only; slot 2 takes the number on uniforms and
    // pants. A cap or slot 0 gets neither.
    const Case cases[] = {{3, "Mat_Uniform_01", true, false}, {2, "Mat_Uniform_01", false, true},
                          {2, "Mat_Pants_01", false, true},   {3, "Mat_Pants_01", false, false},
                          {2, "Mat_Cap", false, false},       {0, "Mat_Uniform_01", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " " + c.material);
        EXPECT_EQ(ResourceBuilder::IsNameTexture(c.slot, c.material), c.name);
        EXPECT_EQ(ResourceBuilder::IsNumberTexture(c.slot, c.material, true), c.number);
        // The last argument makes no difference for any of these cases.
        EXPECT_EQ(ResourceBuilder::IsNumberTexture(c.slot, c.material, false), c.number);
    }
}

TEST_F(PartsItemMaterialPathTest, AnItemWithoutMaterialRowsLoadsNothing) {
    Engine::LogCapture log;
    EXPECT_FALSE(ResourceCaching::LoadPartsItemResc(99, "Team01"));
    // Item 4 has a PartsItem row but no materials, so the error can name it as "4/bat"; item 99
    // has no row at all.
    EXPECT_FALSE(ResourceCaching::LoadPartsItemResc(4, "Team01"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "<color=magenta>[Parts] Item Material is Null! - 4/bat</color>"));
    EXPECT_EQ(ResourceBuilder::BuildPartsItem(nullptr, 4, 1, "23", "KIM", nullptr), nullptr);
}

}  // namespace

}  // namespace PartsItemMaterialPathTestLocal
