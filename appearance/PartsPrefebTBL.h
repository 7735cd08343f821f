#pragma once

#include "base/KeyedTable.h"
#include "tables/parts/PartsType.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A part template: the model to instantiate and up to two material settings.
struct PartsPrefeb {
    VESK_ENUM_NESTED(meterialCount, int, (mat1, 0), (mat2, 1), (mat_max, 2))

    int tID = 0;
    std::string name;
    partsType type = partsType::total;
    std::string prefebFullPath;             // folders and name joined by "/"
    std::array<int, 2> mIDs{};              // material-setting TIDs of material slots 1 and 2
    int mCount = 0;                         // how many of mIDs are 1 or more
    std::optional<std::string> prefabName;  // the last segment; none for a path of one segment
    std::string prefabPath;                 // every segment but the last

    void updateRescName();
    void updateRescPath();
};

// "PartsPrefeb": the part templates in file order. A repeated TID keeps the first row, with a
// warning.
class PartsPrefebTBL : public KeyedTable<PartsPrefebTBL, int, PartsPrefeb> {
public:
    static constexpr std::string_view fileName = "PartsPrefeb";
    static constexpr std::string_view description = "PartsPrefebTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : PartsPrefeb({1}) is not exists!";
    static constexpr TablePolicy policy{.duplicateKey = TablePolicy::DuplicateKey::KeepFirst};

    PartsPrefeb ReadRow(const TableRow& row) const;
    static int KeyOf(const PartsPrefeb& row) { return row.tID; }

    static const RowMap& GetDicData() { return rows(); }

protected:
    PartsPrefebTBL() = default;
};
