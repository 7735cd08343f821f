#pragma once

#include "base/KeyedTable.h"
#include "base/MoneyType.h"
#include "tables/content/ItemTBL.h"
#include "tables/progression/StuffTypes.h"

#include <string>
#include <string_view>
#include <vector>

// One material a recipe uses up: the recipe item itself or an equipment item.
struct StuffMaterialData {
    StuffMaterialData(int tID, int count, ItemEffectType type) : tID(tID), count(count), type(type) {}

    int tID = 0;  // item id
    int count = 0;
    ItemEffectType type = ItemEffectType::None;
};

// One crafting recipe. lstMaterials always holds five: the recipe item, then the four material
// pairs in column order, placeholders of item id 0 included.
struct StuffMakingData {
    int tID = 0;
    int name = 0;  // string ids
    int desc = 0;
    StuffGrade grade = StuffGrade::None;
    StuffKind kind = StuffKind::None;
    std::string icon;
    int needRecipeID = 0;
    int needRecipeCount = 0;
    std::vector<StuffMaterialData> lstMaterials;
    MoneyType moneyType = MoneyType::Max;  // Max until read
    int moneyValue = 0;

    std::string nameString() const;
    std::string descString() const;
    // The first material of the item id, or null.
    const StuffMaterialData* GetMaterialData(int itemTID) const;
};

// "StuffMaking": the recipes in file order; repeated recipe ids all stay.
class StuffMakingTBL : public ListTable<StuffMakingTBL, StuffMakingData> {
public:
    static constexpr std::string_view fileName = "StuffMaking";
    static constexpr std::string_view description = "StuffMakingTBL({0})";

    static const std::vector<StuffMakingData>& GetList() { return rows(); }
    // The first recipe of the id, or null, without a log.
    static const StuffMakingData* GetData(int tID) {
        return FindFirst([tID](const StuffMakingData& recipe) { return recipe.tID == tID; });
    }
    static const std::vector<StuffMaterialData>* GetMaterialList(int tID);
    // Over the recipes of the id in file order, the first that has the item as a material.
    static const StuffMaterialData* GetMaterialData(int tID, int itemTID);

    static StuffMakingData ReadRow(const TableRow& row);

protected:
    StuffMakingTBL() = default;
};
