#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

struct DTagCastMotionInfo {
    int ParameterValue = 0;  // the key; the animation parameter and the packets carry it
    std::string MotionName;  // a label only: motions play by number
    float MotionTime = 0.0f;  // until the fielder is ready to tag
    float DelayTime = 0.0f;  // until the tag is applied
    float MotionEndTime = 0.0f;  // the end of a motion that includes the catching action
    bool IncludeActionMotion = false;  // no separate catching motion is played
};

// The tag motions by number. Times are seconds.
class DTagCastMotionInfoTBL : public Singleton<DTagCastMotionInfoTBL>, public ITable {
public:
    std::string ToString() const override;  // "DTagCastMotionInfoTBL(12)"
    bool Initialize() override;             // false when the file is missing
    void Destroy() override { lstData.clear(); }

    // A repeated number fails the load.
    bool LoadData(std::string_view path, std::string_view file);

    // Null, silently: the caller chooses the fallback.
    static const DTagCastMotionInfo* GetData(int parameterValue);

protected:
    DTagCastMotionInfoTBL() = default;

private:
    OrderedMap<int, DTagCastMotionInfo> lstData;
};
