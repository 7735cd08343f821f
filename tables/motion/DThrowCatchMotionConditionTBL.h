#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Mechanism {

// What a condition of catching a throw tests; the closing member counts them.
VESK_ENUM(THROW_CATCH_CONDITION_TYPE, int,
          (None, 0), (Front), (Back), (ForeHand), (BackHand), (Attribute), (MinCatchTime), (OnBaseCatch),
          (RunnerReachRemainTimeMax), (HeightMin), (HeightMax), (RunCatch), (Relay), (TagReadyCatch),
          (DoublePlay2B), (Base1Front), (Base1Back), (Base), (OriginalFeetBackCatch), (WideFront), (TossCatch),
          (BackBackHand), (OnlyBatter1B), (HoldMoveCatch), (LeftHand), (CatchMiss), (BangBangPlayAtHome),
          (NotOutCatch), (Random), (Max))

}  // namespace Vesk::Mechanism

// One row: the motion it chooses when all its conditions hold. The Count condition pairs follow
// the fixed cells.
struct DThrowCatchMotionCondition {
    int Index = 0;  // kept with the row; no lookup uses it
    int Result = 0;  // the motion's number in DThrowCatchMotionInfoTBL
    int Priority = 0;  // the lowest wins among the rows that hold; above 10000 never
    int Count = 0;  // as written; 0 or less means no conditions
    std::vector<Vesk::Mechanism::THROW_CATCH_CONDITION_TYPE> ConditionType;
    std::vector<int> ConditionParam;
};

// The conditions of catching a throw in file order.
class DThrowCatchMotionConditionTBL : public ListTable<DThrowCatchMotionConditionTBL, DThrowCatchMotionCondition> {
public:
    static constexpr std::string_view fileName = "DThrowCatchMotionCondition";
    static constexpr std::string_view description = "DThrowCatchMotionConditionTBL({0})";

    DThrowCatchMotionCondition ReadRow(const TableRow& row) const;

protected:
    DThrowCatchMotionConditionTBL() = default;
};
