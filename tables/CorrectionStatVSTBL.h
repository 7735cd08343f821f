#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

// The correction, in percent, for each step of the gap between a pitcher's and a batter's
// statistic, step 0 at the low end of the gap. Any number of lines.
class CorrectionStatVSTBL : public Singleton<CorrectionStatVSTBL>, public ITable {
public:
    std::string ToString() const override;  // "CorrectionStatVSTBL(101)"
    bool Initialize() override;
    void Destroy() override { data_.clear(); }

    // 0, and the miss logged, outside the loaded steps.
    static float GetData(int step);

    const std::vector<float>& data() const { return data_; }

protected:
    CorrectionStatVSTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<float> data_;
};
