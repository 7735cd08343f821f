#pragma once

#include "base/play/MBaseType.h"

namespace Vesk::Mechanism {

// What the hub and its events ask of the umpires. The umpire manager derives from it and
// is built by the hub; tests hand a fake to Instance::Initialize.
class IJudgeManager {
public:
    virtual ~IJudgeManager() = default;

    virtual void Initialize() = 0;
    virtual void Reset() = 0;
    virtual void SetupPosition() = 0;
    virtual void OnEnterThrowEnd() = 0;
    virtual void OnWildPitch() = 0;
    virtual void OnHit() = 0;
    virtual void OnHit_Rewind() = 0;
    virtual void OnHold(MBaseType base) = 0;
    virtual void OnSteal(MBaseType base) = 0;
    virtual void OnTurnResult() = 0;
    virtual void FiexedUpdate() = 0;
    virtual void OnBaseJudgement(MBaseType base, bool isOut) = 0;
    virtual void OnInningEnd() = 0;
    virtual void SetAllActvie(bool active) = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
    // Asks the umpires to turn toward the current throw's base on the next fixed step.
    virtual void Set_Addtional_Rotate_Behav(bool /*flag*/) {}
};

}  // namespace Vesk::Mechanism
