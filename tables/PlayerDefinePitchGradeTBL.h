#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

// The grade of a band of pitch values, statMin to statMax with both ends included.
struct PlayerDefinePitchGradeData {
    int tID = 0;
    int statMin = 0;
    int statMax = 0;
    std::string gradeStringID;  // the grade label itself, shown as it is
    int gradeColorID = 0;       // a contents colour id
};

// "PlayerDefinePitchGrade" by id, searched by value in load order.
class PlayerDefinePitchGradeTBL : public Singleton<PlayerDefinePitchGradeTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerDefinePitchGradeTBL(6)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const PlayerDefinePitchGradeData* GetData(int tID);
    // The first band in load order that covers the value; null without a log.
    static const PlayerDefinePitchGradeData* GetDataByValue(int value);

protected:
    PlayerDefinePitchGradeTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerDefinePitchGradeData> dicData_;
};
