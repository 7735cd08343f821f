#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/Singleton.h"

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
class DThrowCatchMotionConditionTBL : public Singleton<DThrowCatchMotionConditionTBL>, public ITable {
public:
    std::string ToString() const override;  // "DThrowCatchMotionConditionTBL(9)"
    bool Initialize() override;             // false when the file is missing
    void Destroy() override { lstData.clear(); }

    bool LoadData(std::string_view path, std::string_view file);

    static const std::vector<DThrowCatchMotionCondition>& GetData() { return Inst().lstData; }

protected:
    DThrowCatchMotionConditionTBL() = default;

private:
    std::vector<DThrowCatchMotionCondition> lstData;
};
