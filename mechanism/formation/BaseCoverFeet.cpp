#include "mechanism/field/CalculateUtility.h"

#include "engine/log/Debug.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerAIFunc.h"

// The base cover's feet are a field calculation that reads the runner ahead and the throw
// manager, so it is defined here, with its only caller's folder, above the defence and the
// offence, rather than with the other field calculations below them.
namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;

// The throw manager's set-up, unplayed throw is the catcher's left throw after a block.
bool IsCatcherNotoutBlockThrowLPending() {
    const DefenseManager* dm = DefenseManager::Current();
    const IDThrowManager* throws = dm ? dm->THROW_MANAGER() : nullptr;
    if (!throws) {
        Engine::Debug::LogError(dm ? "CalculateUtility.CalcFeetAdjustBaseCoverPos : the defence has no throw manager"
                                   : "CalculateUtility.CalcFeetAdjustBaseCoverPos : no defence manager");
        return false;
    }
    return throws->IsPending() && throws->IsCatcherNotoutBlockThrow_L();
}

}  // namespace

Vector3 CalculateUtility::CalcFeetAdjustBaseCoverPos(MBaseType baseType, Vector3 targetPlayerPos, bool isLeftHand,
                                                     bool& originalFeet) {
    const Vector3 b = Utility::GetBasePos(baseType);
    const float a = GetAngleXZ({0.0f, 0.0f, 1.0f}, targetPlayerPos - b);
    const float s = isLeftHand ? 1.0f : -1.0f;
    const Vector3 pa = b + RotateVectorToAngle({s * 0.3f, 0.0f, 0.3f}, a);
    const Vector3 pb = b + RotateVectorToAngle({-s * 0.5f, 0.0f, -0.4f}, a);
    originalFeet = true;

    const bool firstBase = baseType == MBaseType::Base1;
    if (!firstBase || targetPlayerPos.magnitude() <= 15.0f) {
        const RunnerAI* runner = RunnerAIFunc::GetBaseAheadRunner(baseType, false);
        if (runner && runner->GetModel() && !runner->isBaseReach()) {
            const Vector3 foot = runner->GetFootStepPos();
            Vector3 r{foot.x, 0.0f, foot.z};
            const RunDirection run = runner->runState();
            if (firstBase && (run == RunDirection::RunTo1B || run == RunDirection::OnBatterBox)) r = {18.0f, 0.0f, 16.0f};
            const Vector3 f = r + b.normalized() * ((b - r).magnitude() + 5.0f);
            if (DistanceBetweenPointAndLine(pb, r, f) > DistanceBetweenPointAndLine(pa, r, f)) originalFeet = false;
        }
    }
    if (firstBase && IsCatcherNotoutBlockThrowLPending()) originalFeet = isLeftHand;
    return originalFeet ? pa : pb;
}

}  // namespace Vesk::Mechanism
