/*
 * Loads small texts into the four equipment tables and checks their lookups: pieces by id, kind
 * and set, recipes with their materials, removal prices, and set bonuses. What happens to a
 * repeated id differs by table: the piece list refuses the whole load, while recipes and set
 * bonuses keep the rows and answer single lookups with the first. Several checks compare
 * addresses, because lookups hand out pointers or references into the table's own storage.
 */
#include "tables/progression/StuffListTBL.h"
#include "tables/progression/StuffMakingTBL.h"
#include "tables/progression/StuffRemoveTBL.h"
#include "tables/progression/StuffSetItemTBL.h"

#include "base/TableLoadError.h"
#include "tests/tables/progression/ProgressionTableFixture.h"

#include <string>
#include <vector>

namespace StuffTablesTestLocal {

namespace {

using StuffTablesTest = ProgressionTableFixture;

// Grade 2, position 1 and the parts 101 to 104 are fixed. The index orders a piece within its set,
// and a setID of 0 means that it belongs to none.
std::string PieceRow(int id, int kind, int index, int setID) {
    return std::to_string(id) + "," + std::to_string(kind) + ",2,1," + std::to_string(index) +
           ",7001,icon,101,102,103,104," + std::to_string(setID) + ",bg\n";
}

// Holds the three compared fields of a material, so a whole list can be checked with one
// EXPECT_EQ; the defaulted operator compares member by member.
struct Material {
    int tID, count;
    ItemEffectType type;
    friend bool operator==(const Material&, const Material&) = default;
};

// Keeps the order of the pieces, since the order is what the callers check.
std::vector<int> Ids(const std::vector<const StuffData*>& pieces) {
    std::vector<int> ids;
    for (const StuffData* piece : pieces) ids.push_back(piece->stuffID);
    return ids;
}

TEST_F(StuffTablesTest, SetListsAreSortedInPlaceBySlotIndex) {
    ASSERT_TRUE(Load(StuffListTBL::Inst(), "StuffList",
                     PieceRow(11, 1, 3, 5) + PieceRow(12, 2, 1, 5) + PieceRow(13, 1, 2, 5) + PieceRow(14, 6, 1, 0)));
    EXPECT_EQ(StuffListTBL::Inst().ToString(), "StuffListTBL(4)");
    // Pieces 11, 12 and 13 have the indexes 3, 1 and 2, so the set reads 12, 13, 11.
    const auto& set = StuffListTBL::GetSetDataList(5);
    EXPECT_EQ(Ids(set), (std::vector<int>{12, 13, 11}));
    EXPECT_EQ(&StuffListTBL::GetSetDataList(5), &set);  // the table's own list, kept in that order
    EXPECT_EQ(Ids(set), (std::vector<int>{12, 13, 11}));
    // The list by kind keeps file order: 11 comes before 13 although its index is higher, so
    // sorting the set must not disturb it.
    EXPECT_EQ(Ids(StuffListTBL::GetDataListByKind(StuffKind::PitcherGlove)), (std::vector<int>{11, 13}));

    const StuffData& loose = *StuffListTBL::GetData(14);
    EXPECT_EQ(loose.kind, StuffKind::Bat);
    EXPECT_EQ(loose.grade, StuffGrade::Rare);
    EXPECT_EQ(loose.position, StuffPosition::Pitcher);
    EXPECT_EQ((std::vector<int>{loose.getPartsID(true), loose.getPartsID(false), loose.partsItem_LS, loose.partsItem_RS}),
              (std::vector<int>{101, 102, 103, 104}));
    EXPECT_EQ(loose.iconBG, "bg");

    Engine::LogCapture log;
    // Piece 14 was loaded with setID 0, yet no set 0 exists: asking for it gives an empty list and
    // an error, just as an unknown set does.
    EXPECT_TRUE(StuffListTBL::GetSetDataList(0).empty());
    EXPECT_EQ(StuffListTBL::GetData(15), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] StuffListTBL(4) : setID(0) is not exists!",
                                        "[TBL] StuffListTBL(4) : stuffID(15) is not exists!"}));
}

TEST_F(StuffTablesTest, ARepeatedStuffIdFailsTheLoad) {
    // The two rows differ in kind and index, so the shared id 11 alone is enough to make
    // Initialize throw.
    Provide("StuffList", PieceRow(11, 1, 3, 5) + PieceRow(11, 2, 1, 5));
    EXPECT_THROW(StuffListTBL::Inst().Initialize(), TableLoadError);
}

TEST_F(StuffTablesTest, ARecipeAlwaysHoldsFiveMaterials) {
    // After the icon come five pairs of item and count, then the money type and value. The first
    // row reads 801x1, 901x2, 902x3, two empty pairs, then type 0 and 1500. The third row fills
    // all five pairs and leaves its icon blank.
    ASSERT_TRUE(Load(StuffMakingTBL::Inst(), "StuffMaking",
                     "1,7101,7102,3,6,icon,801,1,901,2,902,3,0,0,0,0,0,1500\n"
                     "1,7103,7104,1,1,icon,802,1,903,1,0,0,0,0,0,0,1,20\n"
                     "2,7105,7106,2,7,,803,2,904,5,905,6,906,7,907,8,1,30\n"));
    const StuffMakingData& recipe = *StuffMakingTBL::GetData(1);
    EXPECT_EQ(recipe.name, 7101);
    EXPECT_EQ(recipe.grade, StuffGrade::Epic);
    EXPECT_EQ(recipe.kind, StuffKind::Bat);
    EXPECT_EQ(recipe.moneyType, MoneyType::Gold);
    EXPECT_EQ(recipe.moneyValue, 1500);
    std::vector<Material> materials;
    for (const StuffMaterialData& m : *StuffMakingTBL::GetMaterialList(1)) materials.push_back({m.tID, m.count, m.type});
    // The type follows from the slot and not from the text: the first slot is the recipe item, the
    // other four are equipment items, even when empty.
    EXPECT_EQ(materials, (std::vector<Material>{{801, 1, ItemEffectType::EquipRecipe},
                                                {901, 2, ItemEffectType::EquipItem},
                                                {902, 3, ItemEffectType::EquipItem},
                                                {0, 0, ItemEffectType::EquipItem},
                                                {0, 0, ItemEffectType::EquipItem}}));
    // Item 0 is matched like any other id, so it finds the first empty slot, index 3, rather than
    // null.
    EXPECT_EQ(StuffMakingTBL::GetMaterialData(1, 0), &recipe.lstMaterials[3]);
    // The second recipe of id 1 answers only for an item the first lacks.
    EXPECT_EQ(StuffMakingTBL::GetMaterialData(1, 903), &StuffMakingTBL::GetList()[1].lstMaterials[1]);
    // Both recipes of id 1 are searched before the answer is null.
    EXPECT_EQ(StuffMakingTBL::GetMaterialData(1, 999), nullptr);
    EXPECT_EQ(StuffMakingTBL::GetMaterialList(3), nullptr);
    EXPECT_EQ(StuffMakingTBL::GetList().size(), 3u);
    // A recipe that was never parsed holds Max, so it cannot be mistaken for Gold, which the text
    // writes as 0.
    EXPECT_EQ(StuffMakingData().moneyType, MoneyType::Max);
}

TEST_F(StuffTablesTest, RemovePricesNeedBothGradeAndKind) {
    ASSERT_TRUE(Load(StuffRemoveTBL::Inst(), "StuffRemove", "1,6,0,100\n2,1,1,5\n"));
    Engine::LogCapture log;
    EXPECT_EQ(StuffRemoveTBL::GetData(StuffGrade::Normal, StuffKind::Bat)->moneyValue, 100);
    EXPECT_EQ(StuffRemoveTBL::GetData(StuffGrade::Rare, StuffKind::PitcherGlove)->moneyType, MoneyType::Cash);
    // Normal and PitcherGlove each occur in a row, but not in the same one, so there is no price;
    // the miss is silent.
    EXPECT_EQ(StuffRemoveTBL::GetData(StuffGrade::Normal, StuffKind::PitcherGlove), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StuffTablesTest, SetBonusesByIdInFileOrder) {
    // Set 5 has two bonus rows, for 3 and for 5 pieces, with set 6 between them. GetData returns
    // the first, while GetListData returns both in file order and leaves out 7202.
    ASSERT_TRUE(Load(StuffSetItemTBL::Inst(), "StuffSetItem", "5,7201,3,51,2\n6,7202,5,1,4\n5,7203,5,6,3\n"));
    const StuffSetData& first = *StuffSetItemTBL::GetData(5);
    EXPECT_EQ(first.count, 3);
    EXPECT_EQ(first.addStat.statType, AddStatType::AllStat);
    EXPECT_EQ(first.addStat.statValue, 2);
    std::vector<int> names;
    for (const StuffSetData* row : StuffSetItemTBL::GetListData(5)) names.push_back(row->nameStr);
    EXPECT_EQ(names, (std::vector<int>{7201, 7203}));
    EXPECT_EQ(StuffSetItemTBL::GetData(7), nullptr);
    EXPECT_TRUE(StuffSetItemTBL::GetListData(7).empty());
}

}  // namespace

}  // namespace StuffTablesTestLocal
