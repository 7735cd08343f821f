#pragma once

#include "base/EnumNames.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <string>

namespace Vesk::Mechanism {

// Animator parameter names are these members' names (EnumName); `total`/`TOTAL` only count.
VESK_ENUM(atk_common, int, (tCurrBatter, 0), (tEvent, 1), (bLeft, 2), (bOut, 3), (nEventType, 4),
          (nEventDetailType, 5), (tRunnerArrive, 6), (Advance, 7), (bMirror, 8), (total, 9))
VESK_ENUM(atk_batter, int, (bBunt, 0), (bReady, 1), (bHit, 2), (nHitStep, 3), (nStrikeZone, 4), (nSwing, 5),
          (nBatterValue, 6), (fHitBlendX, 7), (fHitBlendY, 8), (NotOut, 9), (total, 10))
VESK_ENUM(atk_runner, int, (nCastType, 0), (nRunnerEventValue, 1), (nEndType, 2), (total, 3))
VESK_ENUM(runner_blend, int, (fHitBlendX, 0), (fHitBlendY, 1), (LookDirBlend, 2), (total, 3))
VESK_ENUM(E_PARAMETER_DEFENDER, int, (PitcherWait, 0), (bPitcherThrow, 1), (bPitcherHold, 2), (bHit, 3),
          (nPitcherThrowType, 4), (bCatcherCatch, 5), (bCatcherCatchEnd, 6), (CatcherCatchType, 7),
          (CatcherCatchDetailType, 8), (tSituationP, 9), (tSituationC, 10), (tSituationD, 11), (SituationType, 12),
          (SituationDetailType, 13), (bHomerunDerbyMode, 14), (TOTAL, 15))

// The callbacks through which the fielding acts drive an actor's animation and position.
using AnimationParameterDelegate = std::function<void(const std::string& param, int value)>;
using AnimationParameterDelegateBool = std::function<void(const std::string& param, bool value)>;
using AnimationParameterDelegateFloat = std::function<void(const std::string& param, float value)>;
using AnimationTriggerDelegate = std::function<void(const std::string& trigger)>;
using SetPositionDelegate = std::function<void(Engine::Vector3 pos)>;
using SetTargetPositionDelegate = std::function<void(Engine::Vector3 pos)>;
using BallOrBallCatcherPosDelegate = std::function<Engine::Vector3()>;

}  // namespace Vesk::Mechanism
