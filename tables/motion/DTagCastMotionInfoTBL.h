#pragma once

#include "base/KeyedTable.h"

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

// The tag motions by number; a repeated number fails the load. Times are seconds.
class DTagCastMotionInfoTBL : public KeyedTable<DTagCastMotionInfoTBL, int, DTagCastMotionInfo> {
public:
    static constexpr std::string_view fileName = "DTagCastMotionInfo";
    static constexpr std::string_view description = "DTagCastMotionInfoTBL({0})";

    // Null, silently: the caller chooses the fallback.
    static const DTagCastMotionInfo* GetData(int parameterValue) { return Find(parameterValue); }

    DTagCastMotionInfo ReadRow(const TableRow& row) const {
        return {.ParameterValue = row.Int(0),
                .MotionName = row.Text(1),
                .MotionTime = row.Float(2),
                .DelayTime = row.Float(3),
                .MotionEndTime = row.Float(4),
                .IncludeActionMotion = row.Flag(5)};
    }
    static int KeyOf(const DTagCastMotionInfo& data) { return data.ParameterValue; }

protected:
    DTagCastMotionInfoTBL() = default;
};
