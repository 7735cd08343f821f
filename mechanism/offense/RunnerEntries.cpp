/*
 * Builds the entries of a runner's move and motion timelines and flattens them into records that
 * carry the runner's role beside the entry's values. Move and motion types are narrowed to one
 * byte there. Entries built without a time of their own take the offense clock, which reads 0
 * while there is no offense manager.
 */
#include "mechanism/offense/RMotionInfo.h"
#include "mechanism/offense/RMoveInfo.h"
#include "mechanism/offense/RStateInfo.h"

#include "base/Format.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/Instance.h"
#include "tables/motion/REventMotionData.h"
#include "tables/motion/RReachMotionData.h"

namespace Vesk::Mechanism {

namespace {

float OffenseClock() {
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    return offense ? offense->curTime() : 0.0f;
}

}  // namespace

std::string RStateInfo::ToString() const {
    return Text::Format("State : {0}, Enter Time : {1}, Exit Time : {2}", state, enterTime, exitTime);
}

// A stop is a move of no length: start and end share one position and one time. A stopTime of 0 or
// less means now, so 12.5 is kept while -1 becomes the clock's reading.
std::shared_ptr<RMoveInfo> RMoveInfo::StopMove(Engine::Vector3 pos, float stopTime, MBaseType target) {
    const float t = stopTime > 0.0f ? stopTime : OffenseClock();
    return std::make_shared<RMoveInfo>(RMoveType::Stop, target, pos, pos, t, t, false);
}

std::string RMoveInfo::ToString() const {
    return Text::Format("Move Type : {0}, Target Base : {1}, Start Time : {2}, End Time : {3}, End Pos : {4}, Look At : {5}",
                        moveType, targetBase, startTime, endTime, endPos.ToString(), isLookAt);
}

ORunnerMoveInfo MoveRecord(E_PLAYER_POSITION role, const RMoveInfo& m) {
    return ORunnerMoveInfo{role, static_cast<std::uint8_t>(m.moveType), m.targetBase, m.startTime, m.endTime, m.endPos,
                           m.isLookAt};
}

// Makes a record with no entry behind it: it starts now, `time` becomes its end, and base and
// position stay blank.
ORunnerMoveInfo MoveRecord(E_PLAYER_POSITION role, RMoveType type, float time) {
    return ORunnerMoveInfo{role, static_cast<std::uint8_t>(type), MBaseType::None, OffenseClock(), time,
                           Engine::Vector3::zero, true};
}

std::string ToString(const ORunnerMoveInfo& r) {
    return Text::Format("{0} :: Target Base : {1}, Start : {2}, End : {3}, End Position : {4}", r.runnerRole,
                        r.targetBase, r.startTime, r.endTime, r.endPos.ToString());
}

ORunnerMotionInfo MotionRecord(E_PLAYER_POSITION role, const RMotionInfo& m) {
    return ORunnerMotionInfo{role, static_cast<std::uint8_t>(m.motionType), m.playTime, m.motionParam, m.detailParam};
}

RMotionInfo::RMotionInfo(const RReachMotionData& row, float actTime)
    : RMotionInfo(RMotionType::ReachMotion, actTime, row.param1, row.param2) {
    motionValue = row.motionValue;
}

// An event motion is due the moment it is built, whereas a reach motion gets its play time from
// the caller.
RMotionInfo::RMotionInfo(const REventMotionData& row)
    : RMotionInfo(RMotionType::EventMotion, OffenseClock(), row.param1, row.param2) {
    motionValue = row.motionTime;
}

std::string RMotionInfo::ToString() const {
    return Text::Format("Motion Type : {0}, Play Time : {1}, Param 1 : {2}, Param 2 : {3}", motionType, playTime,
                        motionParam, detailParam);
}

}  // namespace Vesk::Mechanism
