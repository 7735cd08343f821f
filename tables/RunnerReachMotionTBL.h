#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/RReachMotionData.h"

#include <string>
#include <string_view>

// The motions with which a runner reaches or returns to a base, by motion, in file order.
class RunnerReachMotionTBL : public Singleton<RunnerReachMotionTBL>, public ITable {
public:
    // No description of its own: the class name.
    std::string ToString() const override { return "RunnerReachMotionTBL"; }
    bool Initialize() override;  // false when the file is missing
    void Destroy() override { motionTBL.clear(); }

    // A motion written twice fails the load.
    bool LoadData(std::string_view path, std::string_view file);

    // Null for None, even when the file has a None row; null, silently, for a motion without a row.
    static const Vesk::Mechanism::RReachMotionData* GetData(Vesk::Mechanism::RReachMotion motionName);
    // The row's actValue, or -1 without a row.
    static float GetMotionActValue(Vesk::Mechanism::RReachMotion motionName);

protected:
    RunnerReachMotionTBL() = default;

private:
    OrderedMap<Vesk::Mechanism::RReachMotion, Vesk::Mechanism::RReachMotionData> motionTBL;
};
