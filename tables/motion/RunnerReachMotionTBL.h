#pragma once

#include "base/KeyedTable.h"
#include "tables/motion/RReachMotionData.h"

#include <string_view>

// The motions with which a runner reaches or returns to a base, by motion, in file order.
class RunnerReachMotionTBL
    : public KeyedTable<RunnerReachMotionTBL, Vesk::Mechanism::RReachMotion, Vesk::Mechanism::RReachMotionData> {
public:
    static constexpr std::string_view fileName = "RReachMotionData";
    // No description of its own: the class name.
    static constexpr std::string_view description = "RunnerReachMotionTBL";

    // Null for None, even when the file has a None row; null, silently, for a motion without a row.
    static const Vesk::Mechanism::RReachMotionData* GetData(Vesk::Mechanism::RReachMotion motionName);
    // The row's actValue, or -1 without a row.
    static float GetMotionActValue(Vesk::Mechanism::RReachMotion motionName);

    // A motion written twice fails the load.
    Vesk::Mechanism::RReachMotionData ReadRow(const TableRow& row) const;
    static Vesk::Mechanism::RReachMotion KeyOf(const Vesk::Mechanism::RReachMotionData& data) { return data.motionName; }

protected:
    RunnerReachMotionTBL() = default;
};
