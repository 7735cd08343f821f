#pragma once

#include "base/EnumNames.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/hub/RunnerRecords.h"

#include <memory>
#include <string>

namespace Vesk::Mechanism {

VESK_ENUM(RMoveType, int, (None, 0), (Accel, 1), (Linear, 2), (Curve, 3), (Stop, 4), (RemoveMotionMove, 5))

// One timed move record of a runner's move timeline. `endTime` is the record's duration, not
// an end time; a Stop record carries its stop time in both times.
class RMoveInfo : public InfoBase {
public:
    RMoveInfo(RMoveType type, MBaseType target, Engine::Vector3 start, Engine::Vector3 end, float startT, float duration,
              bool lookAt)
        : InfoBase(RunnerInfoType::Move), moveType(type), targetBase(target), startPos(start), endPos(end),
          startTime(startT), endTime(duration), isLookAt(lookAt) {}
    // A received move from the given start point; the wire carries an absolute end time.
    RMoveInfo(const RunnerMoveEvent& ev, RMoveType type, Engine::Vector3 start)
        : RMoveInfo(type, ev.targetBase, start, ev.endPos, ev.startTime, ev.endTime - ev.startTime, ev.isLookAt) {}

    // A stop at pos; a stop time of 0 or less means now on the offence clock.
    static std::shared_ptr<RMoveInfo> StopMove(Engine::Vector3 pos, float stopTime, MBaseType target);

    float ArriveTime() const { return startTime + endTime; }
    std::string ToString() const override;

    RMoveType moveType = RMoveType::None;
    MBaseType targetBase = MBaseType::None;
    Engine::Vector3 startPos;
    Engine::Vector3 endPos;
    float startTime = 0.0f;
    float endTime = 0.0f;
    bool isLookAt = false;
};

// The sent form of a move entry: its duration travels as endTime.
ORunnerMoveInfo MoveRecord(E_PLAYER_POSITION role, const RMoveInfo& move);
// A record of a kind alone (RemoveMotionMove): no target, start now, look-at on.
ORunnerMoveInfo MoveRecord(E_PLAYER_POSITION role, RMoveType type, float time);
// "{0} :: Target Base : {1}, Start : {2}, End : {3}, End Position : {4}"
std::string ToString(const ORunnerMoveInfo& record);

}  // namespace Vesk::Mechanism
