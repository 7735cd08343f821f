#pragma once

#include "base/EnumNames.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "mechanism/hub/RunnerRecords.h"

#include <memory>
#include <string>

namespace Vesk::Mechanism {

struct REventMotionData;
struct RReachMotionData;

VESK_ENUM(RMotionType, int, (None, 0), (EventMotion, 1), (ReachMotion, 2), (Record, 3), (Remove, 4),
          (BatterEvent, 5), (total, 6))

// One entry of a runner's motion timeline. For a Record entry the params hold the animator
// state's full-path hash and its normalised time in hundredths.
class RMotionInfo : public InfoBase {
public:
    RMotionInfo(RMotionType type, float time, int param, int detail)
        : InfoBase(RunnerInfoType::Motion), playTime(time), motionType(type), motionParam(param), detailParam(detail) {}
    RMotionInfo(const RReachMotionData& row, float actTime);
    // Plays now on the offence clock.
    explicit RMotionInfo(const REventMotionData& row);

    static std::shared_ptr<RMotionInfo> RemoveReserveMotion(float fTime) {
        return std::make_shared<RMotionInfo>(RMotionType::Remove, fTime, 0, 0);
    }

    void PlayNow(float curTime) {
        playTime = curTime;
        isPlay = true;
    }
    void SetPlay(bool play) { isPlay = play; }
    void SetMotionValue(float value) { motionValue = value; }
    std::string ToString() const override;  // "Motion Type : {0}, Play Time : {1}, Param 1 : {2}, Param 2 : {3}"

    bool isPlay = false;
    float playTime = 0.0f;
    RMotionType motionType = RMotionType::None;
    int motionParam = 0;
    int detailParam = 0;
    float motionValue = 0.0f;
};

ORunnerMotionInfo MotionRecord(E_PLAYER_POSITION role, const RMotionInfo& motion);

}  // namespace Vesk::Mechanism
