#pragma once

#include "base/EnumNames.h"
#include "base/GroupedTable.h"
#include "tables/parts/PartsType.h"

#include <string>
#include <string_view>
#include <vector>

VESK_ENUM(PartsRescType, int, (Mesh, 0), (Material, 1), (Texture, 2), (Normal, 3), (Decal, 4))

// Where one kind of resource of a parts type (total: any) and an item tag (empty: any) lies;
// "{0}" in the folder stands for the parts type's name and "{1}" for the team resource path.
class PartsRescPathData {
public:
    PartsRescPathData(PartsRescType rescType, partsType type, std::string itemTag, bool isTeamCheck,
                      std::string rescPath);

    PartsRescType rescType() const { return rescType_; }
    partsType type() const { return partsType_; }
    const std::string& itemTag() const { return itemTag_; }
    bool isTeamCheck() const { return isTeamCheck_; }
    const std::string& rescPath() const { return rescPath_; }
    bool isReplacePartsType() const { return isReplacePartsType_; }
    bool isReplaceTeamCode() const { return isReplaceTeamCode_; }
    bool isValidPath() const { return !rescPath_.empty(); }
    bool isCheckPartsType() const { return partsType_ != partsType::total; }
    bool isCheckItemTag() const { return !itemTag_.empty(); }

    // The folder with its placeholders replaced as text: nothing else in it is formatting.
    std::string GetRescPath(partsType type, std::string_view teamName) const;

private:
    PartsRescType rescType_;
    partsType partsType_;
    std::string itemTag_;
    bool isTeamCheck_ = false;
    std::string rescPath_;
    bool isReplacePartsType_ = false;
    bool isReplaceTeamCode_ = false;
};

// "PartsRescPath": rows per resource kind in file order. No group of the registry loads it.
class PartsRescPathTBL : public GroupedTable<PartsRescPathTBL, PartsRescType, std::vector<PartsRescPathData>> {
public:
    using DataList = std::vector<PartsRescPathData>;
    static constexpr std::string_view fileName = "PartsRescPath";
    static constexpr std::string_view description = "PartsRescPathTBL({0})";  // {0} the number of kinds

    bool Initialize() override { return LoadData("TBL", fileName); }
    // Rows without a folder are dropped, and make no kind.
    bool LoadData(std::string_view folder, std::string_view file);
    static PartsRescPathData ReadRow(const TableRow& row);
    static PartsRescType KeyOf(const PartsRescPathData& row) { return row.rescType(); }
    static void Join(DataList& group, PartsRescPathData&& row) { group.push_back(std::move(row)); }

    // The first row of the kind, in file order, for the type and contained in the item name;
    // null, and the miss logged, otherwise.
    static const PartsRescPathData* GetData(PartsRescType kind, partsType type, std::string_view itemName);

protected:
    PartsRescPathTBL() = default;
};
