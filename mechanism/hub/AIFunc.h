#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "mechanism/hub/DEFENSE_HIT_CATCH_TYPE.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/PlayEnums.h"

namespace Vesk::Mechanism {

// The mechanism's static decision functions of the play: how the catcher receives a pitch and
// which sign he shows, how a batted ball is classed for the fielders, and the batter's swing
// choice, hit steps and box clearing. They read the runners and the defence's managers of the
// hub's match.
class AIFunc {
public:
    // Catcher and batted ball.
    static bool CalcWildPitchCatcherBlock();
    static CATCHER_SIGN_TYPE GetCatcherSignType();
    static bool IsHoldCatchMiss();
    static bool IsInfieldHit();
    static HITBALL_CATCH_TYPE Decide_Hit_Catch_Type();
    static HITBALL_CATCH_TYPE Hit_Catch_Type_First_Decision(HITBALL_CATCH_TYPE type);
    static void GetCatcherCatchMotion(Engine::Vector3 Pos, int& nMotion, int& nMotionEx, float& xRate, float& yRate);
    static int GetCatcherMotionNo(int xIndex, int yIndex);
    static int GetCatchPos(int nMotion);
    static float GetCatcherCatchMotionTime(int nMotionEX);
    static void GetFramingRate(float rateX, float rateY, float& framingX, float& framingY);

    // Batter.
    static void GetSwingMotion(bool isBunt, Engine::Vector2 hitPos, batter_swing& swingType, int& zoneType);
    static void SetBatterHitStep(batter_hitstep hitstep, bool rewind);
    static void UpdateBatterHitStep();
    static float GetHitStepTime(batter_hitstep step, batter_swing swingType, bool bBunt, bool isLeft);
    static float GetHitStepSectionTime(batter_hitstep start, batter_hitstep end, batter_swing swingType, bool bBunt,
                                       bool isLeft);
    static float GetSwingTime(batter_swing swingType, bool isLeft);
    static void SetBatterNotOut();
    static void SetBatterOnHomeSteal();
    static void SetBatterOnWildPitch();
    static void SetBatterSafeSign_WildPitch();
    static Engine::Vector3 GetBatterComparePos() { return {4.3f, 0.0f, 3.5f}; }
};

}  // namespace Vesk::Mechanism
