#pragma once

#include "base/KeyedTable.h"
#include "tables/sound/SoundList.h"

#include <string_view>
#include <utility>

// The design table "SoundGroup": the volume percent of each sound group. A group without a row
// reads as 0 percent, which silences its managers. A repeated group is logged and skipped; a
// malformed cell throws and ends the load.
class SoundGroupTBL : public KeyedTable<SoundGroupTBL, SoundGroupType, int> {
public:
    static constexpr std::string_view fileName = "SoundGroup";
    static constexpr std::string_view description = "SoundGroupTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : type({1}) is not exists!";

    static constexpr TablePolicy policy{.duplicateKey = TablePolicy::DuplicateKey::LogAndKeepFirst,
                                        .duplicateFormat = "[TBL] {0} : data({1}) add failed!"};

    // The percent; 0, and the miss logged, for a missing group.
    static int GetData(SoundGroupType type);

    std::pair<SoundGroupType, int> ReadRow(const TableRow& row) const;

protected:
    SoundGroupTBL() = default;
};
