/*
 * Resets a target record and turns its stored clock times into seconds from now, adding the ready
 * time when a tag must still be prepared.
 */
#include "mechanism/throwing/DBaseDefenseTimeInfo.h"

#include "mechanism/hub/DDefine.h"

namespace Vesk::Mechanism {

void DBaseDefenseTimeInfo::Init() {
    // Saved because the assignment below puts the whole object back to its defaults.
    const bool running = PlayerOnRunningCatch;
    const Engine::Vector3 moveVector = RunCatchMoveVector;
    const bool diving = PlayerOnDivingCatch;
    *this = DBaseDefenseTimeInfo{};
    PlayerOnRunningCatch = running;
    RunCatchMoveVector = moveVector;
    PlayerOnDivingCatch = diving;
}

float DBaseDefenseTimeInfo::TagReady(bool bRunnerForce) const {
    // The "or" binds before the "?": a force or a Tag record adds nothing.
    return bRunnerForce || Type == DEFENSE_STATE_TYPE::Tag ? 0.0f : DDefine::Default_Tag_Ready_Time;
}

// Start 10, reach 2 and now 11 leave 1 s before any ready time; a past arrival can give a negative
// result.
float DBaseDefenseTimeInfo::GetReachTimeFromNow(float CurTime, bool bRunnerForce, bool /*bLog*/) const {
    return StartTime + ReachTime - CurTime + TagReady(bRunnerForce);
}

float DBaseDefenseTimeInfo::GetRelayExpectTimeFromNow(float CurTime, bool bRunnerForce, bool /*bLog*/) const {
    return RelayExpectTime - CurTime + TagReady(bRunnerForce);
}

}  // namespace Vesk::Mechanism
