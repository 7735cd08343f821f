#pragma once

#include "base/KeyedTable.h"
#include "tables/motion/REventMotionData.h"

#include <string_view>
#include <vector>

// The motion a runner plays on entering each state, in file order.
class RunnerEventMotionTBL : public ListTable<RunnerEventMotionTBL, Vesk::Mechanism::REventMotionData> {
public:
    static constexpr std::string_view fileName = "REventMotionData";
    // No description of its own: the class name.
    static constexpr std::string_view description = "RunnerEventMotionTBL";

    static const std::vector<Vesk::Mechanism::REventMotionData>& GetTBL() { return rows(); }

    Vesk::Mechanism::REventMotionData ReadRow(const TableRow& row) const;

protected:
    RunnerEventMotionTBL() = default;
};
