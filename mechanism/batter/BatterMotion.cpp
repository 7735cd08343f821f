/*
 * Drives the batter's animator from the shared match info. A hit step writes its parameters and
 * then fires a trigger, while an event such as clearing the box writes a type and a detail and
 * fires a different one. GetHitSwingMotion works out swing and zone from the hit position and the
 * pitch's result, and hands them back to the caller instead of storing them in the info.
 */
#include "mechanism/batter/BatterMotion.h"

#include "engine/log/Debug.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/AnimatorParameters.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/hub/Instance.h"
#include "tables/GameGlobal.h"
#include "tables/rules/GameConfigTBL.h"

namespace Vesk::Mechanism {

Actor* BatterMotion::actor() const { return runner_->GetActor(); }

void BatterMotion::OnBatterHitStepMotion(batter_hitstep hitstep) const {
    Actor* a = actor();
    AniParamFunc::SetInt(a, atk_batter::nHitStep, static_cast<int>(hitstep));
    if (const InfoContainer* info = Instance::INFO_CONTAINER()) {
        AniParamFunc::SetInt(a, atk_batter::nStrikeZone, static_cast<int>(info->strikezoneType));
        AniParamFunc::SetInt(a, atk_batter::nSwing, static_cast<int>(info->swingType));
        AniParamFunc::SetBool(a, atk_batter::bBunt, info->isBuntReady);
    }
    // Goes last because it fires the trigger: zone, swing and bunt flag must already be in place
    // when the animator reacts. Without match info those three are not written, yet the trigger
    // still fires.
    SetHitStepParameter(hitstep);
}

void BatterMotion::SetHitStepParameter(batter_hitstep hitstep) const {
    Actor* a = actor();
    const InfoContainer* info = Instance::INFO_CONTAINER();
    // Steps other than hit, swing and ready leave both flags false, so the writes below also undo
    // what an earlier step set.
    bool ready = false;
    bool hit = false;
    switch (hitstep) {
        case batter_hitstep::hit:
        case batter_hitstep::swing:
            ready = true;
            hit = info && info->isHit;
            break;
        case batter_hitstep::ready:
            ready = true;
            break;
        case batter_hitstep::cancel:
            AniParamFunc::SetInt(a, atk_batter::nBatterValue, GetBatterAvoidType(a && a->isLeftHand));
            break;
        default:
            break;
    }
    AniParamFunc::SetBool(a, atk_batter::bReady, ready);
    AniParamFunc::SetBool(a, atk_batter::bHit, hit);
    // Old triggers go first; the reverse order would clear the one just set.
    AniParamFunc::ClearTriggers(a);
    AniParamFunc::SetTrigger(a, atk_common::tCurrBatter);
}

int BatterMotion::GetBatterAvoidType(bool isLeftHand) const {
    const auto* balls = BallManager::Current();
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!balls || !info) return 0;
    // 1 means the ball is past the low-x edge of the zone for a right-hander, or the high-x edge
    // for a left-hander. With centre 0 and width 0.5, x = -0.3 gives 1 for a right-hander and 0
    // for a left-hander; exactly on the edge gives 0.
    const float x = balls->splineZeroPos().x;
    const float half = info->strikeZoneSize.width / 2.0f;
    const float centre = info->strikeZoneCenter.x;
    if (isLeftHand) return x > centre + half ? 1 : 0;
    return x < centre - half ? 1 : 0;
}

void BatterMotion::OnBatterNotOutMotion() const { AniParamFunc::SetBool(actor(), atk_batter::NotOut, true); }

void BatterMotion::PlayBatterEventMotion(int eventType, int eventDetail) const {
    Actor* a = actor();
    AniParamFunc::SetInt(a, atk_common::nEventType, eventType);
    AniParamFunc::SetInt(a, atk_common::nEventDetailType, eventDetail);
    AniParamFunc::ClearTriggers(a);
    AniParamFunc::SetTrigger(a, atk_common::tEvent);
}

void BatterMotion::SetClearBatterBoxMotion(Batter_ClearBox clearType) const {
    const Actor* a = actor();
    if (!a || a->playerRole != E_PLAYER_POSITION::ePP_BATTER) return;
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    if (!offense) {
        Engine::Debug::LogError("BatterMotion.SetClearBatterBoxMotion : no offence manager");
        return;
    }
    // Only the client in control plays and reports the motion; elsewhere the call ends here.
    if (!offense->IsMyClientControl()) return;
    PlayBatterEventMotion(ClearBoxEventType, static_cast<int>(clearType));

    // The message repeats the type and detail just played locally, stamped with the offence's
    // current time. Without a callback manager the motion stays local.
    ORunnerMotionInfo info;
    info.runnerRole = E_PLAYER_POSITION::ePP_BATTER;
    info.motionType = BatterEventMotionType;
    info.playTime = offense->curTime();
    info.param1 = ClearBoxEventType;
    info.param2 = static_cast<int>(clearType);
    if (const CallBackManager* callbacks = Instance::CALLBACK_MANAGER()) callbacks->OnSend_N_MATCH_ATTACKER_MOTION(info);
}

void BatterMotion::GetHitSwingMotion(bool isBunt, Engine::Vector2 hitPos, batter_swing& swingType,
                                     int& zoneType) const {
    // Set before the first exit, so a caller still gets defined results when there is no match
    // info.
    swingType = batter_swing::none;
    zoneType = static_cast<int>(strikezoneArea::mid_center);
    InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return;
    const float cx = info->strikeZoneCenter.x;
    const float cy = info->strikeZoneCenter.y;
    const float w = info->strikeZoneSize.width;
    const float h = info->strikeZoneSize.height;
    // The low side is negated so that the sign tells the side of the centre; a position exactly on
    // the centre gives 0.
    const auto blend = [](float c, float half, float v) {
        if (v > c) return Utility::Ratio(c, c + half, v);
        if (v < c) return -Utility::Ratio(c, c - half, v);
        return 0.0f;
    };
    const float blendX = blend(cx, w / 2.0f, hitPos.x);
    const float blendY = blend(cy, h / 2.0f, hitPos.y);
    Actor* a = actor();
    AniParamFunc::SetFloat(a, atk_batter::fHitBlendX, blendX);
    AniParamFunc::SetFloat(a, atk_batter::fHitBlendY, blendY);

    const float dx = GameConfigTBL::GetData(GameConfigType::HitBlendDeadZone_X);
    const float dy = GameConfigTBL::GetData(GameConfigType::HitBlendDeadZone_Y);
    // One axis outside its dead zone is enough to leave the middle; inside both, the zone stays
    // mid_center.
    if (blendX < -dx || blendX > dx || blendY < -dy || blendY > dy) {
        zoneType = GetHitBlendXYIndex(blendX, blendY, a && a->isLeftHand);
    }

    if (info->isHit) {
        swingType = info->isFoul ? GetHutSwingType(isBunt) : GetHitSwingType(runner_, 0, isBunt);
        // Home run swings override the zone found above, though the blend values already sent to
        // the animator stay.
        if (swingType == batter_swing::hit_homerun_1 || swingType == batter_swing::hit_homerun_2) {
            zoneType = static_cast<int>(strikezoneArea::mid_center);
        }
    } else if (info->isHitByPitch) {
        swingType = batter_swing::hit_normal;
    } else {
        swingType = GetHutSwingType(isBunt);
        // Writes to the shared info, so this call has an effect beyond its two results.
        info->SetMissSwing(true);
    }
}

int BatterMotion::GetHitBlendXYIndex(float blendX, float blendY, bool) {
    const float dx = GameConfigTBL::GetData(GameConfigType::HitBlendDeadZone_X);
    const float dy = GameConfigTBL::GetData(GameConfigType::HitBlendDeadZone_Y);
    // Zones count 1 to 9, row by row from the top, with x rising along a row. If both dead zones
    // were 0.2, blends of -0.5 and 0.5 would give 1 + 0 = 1, and 0.5 and -0.5 would give 3 + 6 =
    // 9. Handedness does not change the index.
    const int column = blendX < -dx ? 1 : blendX < dx ? 2 : 3;
    const int row = blendY < -dy ? 6 : blendY < dy ? 3 : 0;
    return column + row;
}

batter_swing BatterMotion::GetHitSwingType(const IRunnerAI*, int, bool isBunt) {
    if (isBunt) return batter_swing::bunt_swing;
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return batter_swing::hit_normal;
    // Checked before the distance, and the variant is drawn at random, so two calls for the same
    // hit may differ.
    if (info->IsBigHomeRun()) {
        return Utility::CheckRandomPer100(50.0f) ? batter_swing::hit_homerun_1 : batter_swing::hit_homerun_2;
    }
    return info->impactDistance >= GameGlobal::bigHitDistance ? batter_swing::hit_power : batter_swing::hit_normal;
}

batter_swing BatterMotion::GetHutSwingType(bool isBunt) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const bool twoStrikes = info && info->strikeCount >= 2;
    const bool foul = info && info->isFoul;
    const bool hit = info && info->isHit;
    if (!twoStrikes) {
        if (isBunt) return foul ? batter_swing::bunt_foul : batter_swing::bunt_miss;
        return batter_swing::miss;
    }
    // From two strikes on, a bunt is judged by isHit instead of isFoul; the two _out swings come
    // only from here.
    if (isBunt) return hit ? batter_swing::bunt_foul : batter_swing::bunt_out;
    return foul ? batter_swing::miss : batter_swing::miss_out;
}

batter_swing BatterMotion::GetFoulSwingType(bool isBunt) {
    return isBunt ? batter_swing::bunt_foul : batter_swing::foul;
}

}  // namespace Vesk::Mechanism
