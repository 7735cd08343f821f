#pragma once

#include "base/KeyedTable.h"

#include <string>
#include <string_view>

struct DThrowCatchMotionInfo {
    int ParameterValue = 0;  // the key; the animation parameter and the packets carry it
    std::string MotionName;  // a label only: motions play by number
    float MotionTime = 0.0f;  // the length of the catch motion
    float DelayTime = 0.0f;  // the catch until the catch delay ends
    float EndMotionTime = 0.0f;  // the catch until the end of the motion
    bool AttachToHand = false;  // the ball goes to the throwing hand, not the glove
    bool CatchPosAdjust = false;  // the catch point is shifted by the three values below
    float XAdjust = 0.0f;  // mirrored for a left-handed fielder
    float YAdjust = 0.0f;
    float ZAdjust = 0.0f;
    int AdjustCalcType = 0;  // how the shifted point is reached
    bool End_RotationToMound = false;  // turns toward the mound when the motion ends
};

// The motions of catching a throw by number. Times are seconds.
class DThrowCatchMotionInfoTBL : public KeyedTable<DThrowCatchMotionInfoTBL, int, DThrowCatchMotionInfo> {
public:
    static constexpr std::string_view fileName = "DThrowCatchMotionInfo";
    static constexpr std::string_view description = "DThrowCatchMotionInfoTBL({0})";

    // Null, silently: the caller chooses the fallback.
    static const DThrowCatchMotionInfo* GetData(int parameterValue) { return Find(parameterValue); }

    // A repeated number fails the load.
    DThrowCatchMotionInfo ReadRow(const TableRow& row) const;
    static int KeyOf(const DThrowCatchMotionInfo& data) { return data.ParameterValue; }

protected:
    DThrowCatchMotionInfoTBL() = default;
};
