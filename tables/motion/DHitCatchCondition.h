#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"

#include <vector>

namespace Vesk::Mechanism {

// What a catch-motion condition tests; the closing member counts them.
VESK_ENUM(HIT_CATCH_CONDITION_TYPE, int,
          (None, 0), (Front), (Back), (ForeHand), (BackHand), (InFielder), (BallSpeedMin), (BallSpeedMax),
          (Attribute), (MinCatchTime), (MaxCatchTime), (DefenseStatMin), (DefenseStatMax), (SpeedRateMin),
          (SpeedRateMax), (IsFly), (IsPitcher), (IsCatcher), (LineDriveForeHand), (LineDriveCenter),
          (LineDriveBackHand), (BallHeightMin), (BallHeightMax), (IsEndMotionSituation),
          (IsEndMotionSituationOrInfielder), (MinRemainTime), (MaxRemainTime), (Random), (MinAngle),
          (MaxAngle), (IsLeftHand), (DistMin), (DistMax), (IsOneBoundStopCatch), (Outfielder_Defense_Hurry),
          (SimpleType), (SimpleHeight), (Jump), (DistFromHomeMin), (DistFromHomeMax), (IsCatcherFoulFly),
          (Max))

}  // namespace Vesk::Mechanism

// One row of a catch-motion condition table: the motion it chooses (a number of
// DHitCatchMotionInfoTBL) when all its conditions hold.
struct DHitCatchCondition {
    int Index = 0;   // kept with the row; no lookup uses it
    int Result = 0;  // the motion's ParameterValue
    int Count = 0;   // as written; 0 or less means no conditions
    std::vector<Vesk::Mechanism::HIT_CATCH_CONDITION_TYPE> ConditionType;
    std::vector<int> ConditionParam;
};

// One row of a condition file: Index, Result and Count in cells 0 to 2, then Count pairs from
// cell 3.
DHitCatchCondition ReadHitCatchCondition(const TableRow& row);

// The shape the thirteen catch-case tables share: the rows in file order, described by the file
// name and the row count. Self names its `fileName` and `description` ("<fileName>({0})").
template <class Self>
class DHitCatchConditionTBL : public ListTable<Self, DHitCatchCondition> {
public:
    DHitCatchCondition ReadRow(const TableRow& row) const { return ReadHitCatchCondition(row); }

protected:
    DHitCatchConditionTBL() = default;
};
