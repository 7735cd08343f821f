#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Mechanism {

// What a throw-motion condition tests; the closing member counts them.
VESK_ENUM(THROW_CONDITION_TYPE, int,
          (None, 0), (Front), (Back), (ForeHand), (BackHand), (InFielder), (DistMin), (DistMax), (TargetBase),
          (Attribute), (CatchMotion), (ThrowType), (CatchRun), (Base1), (Base2), (Base3), (BaseH), (Random),
          (ThrowCatchType), (HitCatchType), (MinAngle), (MaxAngle), (IsLeftHand), (RunnerRemainTime),
          (OnHitCatch), (Max))

}  // namespace Vesk::Mechanism

// One row: the motion it chooses when all its conditions hold. The Count condition pairs follow
// the fixed cells.
struct DThrowCondition {
    int Index = 0;  // kept with the row; no lookup uses it
    int Result = 0;  // the motion's number in DThrowMotionInfoTBL
    int DoubleStepID = 0;  // the two-step variant, played instead of Result when the thrower takes two steps
    int Count = 0;  // as written; 0 or less means no conditions
    std::vector<Vesk::Mechanism::THROW_CONDITION_TYPE> ConditionType;
    std::vector<int> ConditionParam;
};

// The throw-motion conditions in file order: the first row that holds names the throw.
class DThrowMotionConditionTBL : public ListTable<DThrowMotionConditionTBL, DThrowCondition> {
public:
    static constexpr std::string_view fileName = "DThrowMotionCondition";
    static constexpr std::string_view description = "DThrowMotionCondition({0})";

    DThrowCondition ReadRow(const TableRow& row) const;

protected:
    DThrowMotionConditionTBL() = default;
};
