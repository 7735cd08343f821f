#pragma once

#include "base/EnumNames.h"
#include "engine/math/Vector2.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/PlayEnums.h"

namespace Vesk::Mechanism {

class Actor;
class IRunnerAI;

VESK_ENUM(Batter_ClearBox, int, (none, 0), (Clear_Normal, 1), (Clear_StopSign, 2), (Clear_RunSign, 3),
          (Clear_Swing, 4), (Clear_SwingOut, 5), (total, 6))

// The batter's animation driver: writes the batter's animator parameters for each hit step,
// picks the swing animation from where the pitch crossed the zone and how the swing ended, and
// plays the box-clearing motions. It keeps only the runner component that owns it (not owned);
// the animated actor is that runner's actor.
class BatterMotion {
public:
    // The batter's event motion of clearing the box.
    static constexpr int ClearBoxEventType = 9;
    // The motion-info kind of a batter event.
    static constexpr int BatterEventMotionType = 5;

    explicit BatterMotion(IRunnerAI& runner) : runner_(&runner) {}

    void OnBatterHitStepMotion(batter_hitstep hitstep) const;
    void SetHitStepParameter(batter_hitstep hitstep) const;
    int GetBatterAvoidType(bool isLeftHand) const;
    void OnBatterNotOutMotion() const;
    void PlayBatterEventMotion(int eventType, int eventDetail) const;
    void SetClearBatterBoxMotion(Batter_ClearBox clearType) const;

    void GetHitSwingMotion(bool isBunt, Engine::Vector2 hitPos, batter_swing& swingType, int& zoneType) const;
    static int GetHitBlendXYIndex(float blendX, float blendY, bool bLeft);
    static batter_swing GetHitSwingType(const IRunnerAI* runner, int index, bool isBunt);
    static batter_swing GetHutSwingType(bool isBunt);
    static batter_swing GetFoulSwingType(bool isBunt);

    IRunnerAI& runner() const { return *runner_; }

private:
    Actor* actor() const;

    IRunnerAI* runner_;
};

}  // namespace Vesk::Mechanism
