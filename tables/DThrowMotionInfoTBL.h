#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

namespace Vesk::Mechanism {

// How a thrower turns to the target.
VESK_ENUM(THROW_ROTATE_TYPE, int,
          (None, 0), (TO_TARGET, 1), (TO_TARGET_90DEGREE, 2), (TO_TARGET_MINUS90DEGREE, 3), (TO_TARGET_180DEGREE, 4),
          (TO_TARGET_45DEGREE, 5), (TO_TARGET_MINUS45DEGREE, 6))

}  // namespace Vesk::Mechanism

struct DThrowMotionInfo {
    int ParameterValue = 0;  // the key; the animation parameter and the packets carry it
    std::string MotionName;  // a label only: motions play by number
    float MotionTime = 0.0f;  // start of the motion to the release
    float DelayTime = 0.0f;  // the release until the thrower may act again
    float BeforeDelay = 0.0f;  // start of the throw until the motion starts
    int RotateType = 0;  // a THROW_ROTATE_TYPE
    float RotateStartDelay = 0.0f;
    float RotateTime = 0.0f;  // negative: the motion time less 0.2 s
    bool IsAttachBall = false;  // the ball stays in the glove or the throwing hand during the motion
    bool IsGloveThrow = false;  // thrown straight from the glove
};

// The throw motions by number. Times are seconds.
class DThrowMotionInfoTBL : public Singleton<DThrowMotionInfoTBL>, public ITable {
public:
    std::string ToString() const override;  // "DThrowMotionInfoTBL(12)"
    bool Initialize() override;             // false when the file is missing
    void Destroy() override { lstData.clear(); }

    // A repeated number fails the load.
    bool LoadData(std::string_view path, std::string_view file);

    // Null, silently: the caller chooses the fallback.
    static const DThrowMotionInfo* GetData(int parameterValue);

protected:
    DThrowMotionInfoTBL() = default;

private:
    OrderedMap<int, DThrowMotionInfo> lstData;
};
