#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Mechanism {

// What a tag-motion condition tests; the closing member counts them.
VESK_ENUM(TAG_CAST_CONDITION_TYPE, int,
          (None, 0), (ForeHand), (Front), (BackHand), (HeightMin), (HeightMax), (LeftHand), (Hold1B), (Hold2B),
          (Hold3B), (HomeBase), (ThrowCatchMotion), (Max))

}  // namespace Vesk::Mechanism

// One row: the motion it chooses when all its conditions hold. The Count condition pairs follow
// the fixed cells.
struct DTagCastMotionCondition {
    int Index = 0;  // kept with the row; no lookup uses it
    int Result = 0;  // the motion's number in DTagCastMotionInfoTBL
    int Count = 0;  // as written; 0 or less means no conditions
    std::vector<Vesk::Mechanism::TAG_CAST_CONDITION_TYPE> ConditionType;
    std::vector<int> ConditionParam;
};

// The tag-motion conditions in file order: the first row that holds names the tag.
class DTagCastMotionConditionTBL : public ListTable<DTagCastMotionConditionTBL, DTagCastMotionCondition> {
public:
    static constexpr std::string_view fileName = "DTagCastMotionCondition";
    static constexpr std::string_view description = "DTagCastMotionConditionTBL({0})";

    DTagCastMotionCondition ReadRow(const TableRow& row) const;

protected:
    DTagCastMotionConditionTBL() = default;
};
