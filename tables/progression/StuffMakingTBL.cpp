/*
 * Turns recipe lines into rows and answers material lookups on them. ReadRow puts the recipe item
 * and the four material pairs into one list, so a lookup need not treat the recipe item apart. The
 * pointers handed out lead into the table's own rows and last only as long as those do.
 */
#include "tables/progression/StuffMakingTBL.h"

#include "tables/Utility.h"
#include "tables/TableUtil.h"

std::string StuffMakingData::nameString() const { return Manage::Utility::GetString(name); }

std::string StuffMakingData::descString() const { return Manage::Utility::GetString(desc); }

const StuffMaterialData* StuffMakingData::GetMaterialData(int itemTID) const {
    return FirstRow(std::span<const StuffMaterialData>(lstMaterials),
                    [itemTID](const StuffMaterialData& material) { return material.tID == itemTID; });
}

// Uses the first recipe of the id only, while the two-id GetMaterialData goes on to later recipes
// that repeat it.
const std::vector<StuffMaterialData>* StuffMakingTBL::GetMaterialList(int tID) {
    const StuffMakingData* recipe = GetData(tID);
    return recipe ? &recipe->lstMaterials : nullptr;
}

const StuffMaterialData* StuffMakingTBL::GetMaterialData(int tID, int itemTID) {
    for (const StuffMakingData& recipe : rows()) {
        if (recipe.tID != tID) continue;
        if (const StuffMaterialData* material = recipe.GetMaterialData(itemTID)) return material;
    }
    return nullptr;
}

StuffMakingData StuffMakingTBL::ReadRow(const TableRow& row) {
    StuffMakingData data;
    data.tID = row.Int(0);
    data.name = row.Int(1);
    data.desc = row.Int(2);
    data.grade = static_cast<StuffGrade>(row.Int(3));
    data.kind = static_cast<StuffKind>(row.Int(4));
    data.icon = row.Text(5);
    data.needRecipeID = row.Int(6);
    data.needRecipeCount = row.Int(7);
    data.lstMaterials.emplace_back(data.needRecipeID, data.needRecipeCount, ItemEffectType::EquipRecipe);
    // Takes id and count from columns 8/9, 10/11, 12/13 and 14/15; column 16 starts the price.
    for (size_t col = 8; col <= 14; col += 2) {
        data.lstMaterials.emplace_back(row.Int(col), row.Int(col + 1), ItemEffectType::EquipItem);
    }
    data.moneyType = static_cast<MoneyType>(row.Int(16));
    data.moneyValue = row.Int(17);
    return data;
}
