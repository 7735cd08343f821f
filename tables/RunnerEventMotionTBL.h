#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"
#include "tables/REventMotionData.h"

#include <string>
#include <string_view>
#include <vector>

// The motion a runner plays on entering each state, in file order.
class RunnerEventMotionTBL : public Singleton<RunnerEventMotionTBL>, public ITable {
public:
    // No description of its own: the class name.
    std::string ToString() const override { return "RunnerEventMotionTBL"; }
    bool Initialize() override;  // false when the file is missing
    void Destroy() override { dataList.clear(); }

    bool LoadData(std::string_view path, std::string_view file);

    static const std::vector<Vesk::Mechanism::REventMotionData>& GetTBL() { return Inst().dataList; }

protected:
    RunnerEventMotionTBL() = default;

private:
    std::vector<Vesk::Mechanism::REventMotionData> dataList;
};
