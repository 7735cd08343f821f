/*
 * Keeps the facts of the current play: how the ball was hit, a wild pitch's launch values, and
 * which runners steal or lead too far. Steal flags, delays and over-lead flags sit in three-slot
 * arrays, one slot per runner. A steal type and a runner role both lead to the same slot, so
 * either may write what the other reads. An argument without a slot is ignored on writing and
 * gives false or 0 on reading.
 */
#include "mechanism/hub/InfoContainer.h"

#include <optional>

namespace Vesk::Mechanism {

namespace {

std::optional<size_t> StealIndex(StealType type) {
    const int i = static_cast<int>(type);
    if (i < 0 || i > 2) return std::nullopt;
    return static_cast<size_t>(i);
}

// Runners 11..13 are indexes 0..2, the same as their steal types.
std::optional<size_t> RunnerIndex(E_PLAYER_POSITION runner) {
    // Role 12 gives index 1, the slot that GetIsStealTarget reads for third base.
    const int i = static_cast<int>(runner) - static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_1B);
    if (i < 0 || i > 2) return std::nullopt;
    return static_cast<size_t>(i);
}

}  // namespace

void InfoContainer::SetHitBallCatchType(HITBALL_CATCH_TYPE type, HITBALL_CATCH_TYPE firstDecision) {
    hitBallCatchType = type;
    // Without a first decision of its own, the final type stands in, so the field is None only
    // when both arguments are.
    hitBallCatchType_FirstDecision = firstDecision != HITBALL_CATCH_TYPE::None ? firstDecision : type;
}

void InfoContainer::SetHitInfo(Engine::Vector3 pos, float lh, float lr, float force) {
    hitPos = pos;
    LHValue = lh;
    LRValue = lr;
    hitForce = force;
}

void InfoContainer::SetWildPitchInfo(Engine::Vector3 pos, float lh, float lr, float power) {
    wildPitchStartPos = pos;
    wildPitchLHDegeree = lh;
    wildPitchLRDegeree = lr;
    wildPitchPower = power;
}

bool InfoContainer::IsBigHomeRun() const {
    // A home run of exactly BigHomeRunDistance does not count.
    return hitResult == HitResult::Homerun && impactDistance > BigHomeRunDistance;
}

bool InfoContainer::IsStealState() const { return isSteal[0] || isSteal[1] || isSteal[2]; }

bool InfoContainer::GetIsSteal(StealType type) const {
    const auto i = StealIndex(type);
    return i && isSteal[*i];
}

bool InfoContainer::GetIsSteal(E_PLAYER_POSITION runner) const {
    const auto i = RunnerIndex(runner);
    return i && isSteal[*i];
}

void InfoContainer::SetIsSteal(StealType type, bool flag) {
    if (const auto i = StealIndex(type)) isSteal[*i] = flag;
}

void InfoContainer::SetIsSteal(E_PLAYER_POSITION runner, bool flag) {
    if (const auto i = RunnerIndex(runner)) isSteal[*i] = flag;
}

bool InfoContainer::GetIsStealTarget(MBaseType mBase) const {
    // Slots follow the runner, not the base he heads for: the runner from first, slot 0, steals
    // second.
    switch (mBase) {
        case MBaseType::Base2: return isSteal[0];
        case MBaseType::Base3: return isSteal[1];
        case MBaseType::BaseH: return isSteal[2];
        default: return false;
    }
}

void InfoContainer::SetStealDelayTime(StealType type, float time) {
    if (const auto i = StealIndex(type)) StealDelayTime[*i] = time;
}

void InfoContainer::SetStealDelayTime(E_PLAYER_POSITION runner, float time) {
    if (const auto i = RunnerIndex(runner)) StealDelayTime[*i] = time;
}

float InfoContainer::GetStealDelayTime(StealType type) const {
    const auto i = StealIndex(type);
    return i ? StealDelayTime[*i] : 0.0f;
}

float InfoContainer::GetStealDelayTime(E_PLAYER_POSITION runner) const {
    const auto i = RunnerIndex(runner);
    return i ? StealDelayTime[*i] : 0.0f;
}

void InfoContainer::ResetStealInfo() {
    // Flags and delays are cleared together; over-lead flags stay until ResetRunnerOverLead.
    isSteal = {};
    StealDelayTime = {};
}

void InfoContainer::SetRunnerOverLead(E_PLAYER_POSITION runner, bool flag) {
    const auto i = RunnerIndex(runner);
    // Once set, the flag holds: a later call with false changes nothing, and ResetRunnerOverLead
    // clears all three.
    if (i && !RunnerOverLeading[*i]) RunnerOverLeading[*i] = flag;
}

bool InfoContainer::GetIsOverLead(E_PLAYER_POSITION runner) const {
    const auto i = RunnerIndex(runner);
    return i && RunnerOverLeading[*i];
}

void InfoContainer::ResetRunnerOverLead() { RunnerOverLeading = {}; }

}  // namespace Vesk::Mechanism
