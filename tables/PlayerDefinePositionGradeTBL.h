#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The grade of a band of position or pitch values, minValue to maxValue with both ends included.
struct PlayerDefinePositionGradeData {
    int tID = 0;
    int minValue = 0;
    int maxValue = 0;
    std::string gradeName;
    int gradeColorID = 0;  // a contents colour id
};

// "PlayerDefinePositionGrade" in file order; bands may overlap and the first that covers a value
// answers. No lookup logs.
class PlayerDefinePositionGradeTBL : public Singleton<PlayerDefinePositionGradeTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerDefinePositionGradeTBL(6)"
    bool Initialize() override;
    void Destroy() override { lstData_.clear(); }

    static const PlayerDefinePositionGradeData* GetData(int value);
    // Nothing when no band covers the value.
    static std::optional<std::string> GetGradeName(int value);
    // 0 when no band covers the value.
    static int GetGradeColorID(int value);
    static int maxCount() { return static_cast<int>(Inst().lstData_.size()); }

protected:
    PlayerDefinePositionGradeTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<PlayerDefinePositionGradeData> lstData_;
};
