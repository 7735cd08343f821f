/*
 * Answers questions about the catcher and the batted ball: which sign to give, whether a wild
 * pitch is blocked, which catch motion suits a pitch position, and how a hit is classed for the
 * rest of the play. The hit classification reads the catch plan of the defence's batted-ball catch
 * manager, so it needs that plan to be set up first; Hit_Catch_Type_First_Decision then refines a
 * given class with the ball's first bounce. For pitches, GetCatcherCatchMotion turns a position
 * into rates, the rates into table cells and the cells into motion numbers, whose lengths
 * GetCatcherCatchMotionTime gives.
 */
#include "mechanism/hub/AIFunc.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/catching/DHitCatchInfo.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/offense/RunnerAIFunc.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Vesk::Mechanism {

using Engine::Vector3;

namespace {

// Rows xIndex -1..3, columns yIndex -2..3.
constexpr std::array<std::array<int, 6>, 5> CatchMotionTable{{
    {20, 17, 17, 14, 12, 12},
    {20, 17, 9, 6, 3, 12},
    {19, 16, 8, 5, 2, 11},
    {18, 15, 7, 4, 1, 10},
    {18, 15, 15, 13, 10, 10},
}};

// Frames at 60 per second of motions 10..22.
constexpr std::array<int, 13> CatchMotionFrames{30, 31, 34, 36, 36, 48, 51, 47, 50, 45, 60, 30, 30};

// Types 101 to 108 are variants of 1 to 8 and fold onto them, so 103 becomes 3; other values pass
// through unchanged.
DEFENSE_HIT_CATCH_TYPE PlainForm(int type) {
    if (type > 100 && type <= 108) type -= 100;
    return static_cast<DEFENSE_HIT_CATCH_TYPE>(type);
}

const BallPhysics* LiveBall() {
    auto* manager = BallManager::Current();
    return manager ? manager->ballPhysics() : nullptr;
}

const DefenseManager* Defense(const char* reader) {
    const DefenseManager* dm = DefenseManager::Current();
    if (!dm) Engine::Debug::LogError(std::string(reader) + " : no defence manager");
    return dm;
}

// The batted-ball catch manager's set-up plan with its catching fielder; nothing when no catch
// is set up or nobody takes it.
const DHitCatchInfo* PlannedHitCatch(const char* reader) {
    const DefenseManager* dm = Defense(reader);
    if (!dm) return nullptr;
    const IDHitCatchManager* hit = dm->HIT_CATCH_MANAGER();
    if (!hit) {
        Engine::Debug::LogError(std::string(reader) + " : the defence has no batted-ball catch manager");
        return nullptr;
    }
    // A plan is not read before its set-up is finished. This is an ordinary state and so is not
    // logged, unlike a missing manager or plan.
    if (!hit->SetupDone) return nullptr;
    const DHitCatchInfo* plan = hit->GetCatchInfo();
    if (!plan) {
        Engine::Debug::LogError(std::string(reader) + " : the batted-ball catch manager keeps no catch plan");
        return nullptr;
    }
    // Callers use plan->Player without a check of their own, so a plan without a fielder must come
    // back as null.
    return plan->Player ? plan : nullptr;
}

}  // namespace

bool AIFunc::CalcWildPitchCatcherBlock() {
    if (!Instance::GetDPlayer(E_PLAYER_POSITION::ePP_C)) return false;
    // Tested after the catcher's presence: with wild pitches disabled the block always succeeds,
    // but a missing catcher still fails it.
    if (Utility::OptionFlag(Option::Flag::Disable_WildPitch)) return true;
    const auto* catcher = dynamic_cast<const DPlayer*>(Instance::GetDPlayer(E_PLAYER_POSITION::ePP_C));
    if (!catcher) {
        Engine::Debug::LogError("AIFunc.CalcWildPitchCatcherBlock : the catcher has no fielding component (DPlayer)");
        return false;
    }
    // The comparison is strict and the draw starts at 0, so a probability of 0 never blocks.
    return Engine::Random::Range(0.0f, 1.0f) < catcher->Catcher_Block_Probability();
}

CATCHER_SIGN_TYPE AIFunc::GetCatcherSignType() {
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    // Without an offence manager the bases read as empty.
    const auto on = [offense](E_PLAYER_POSITION r) { return offense && offense->GetRunner(r); };
    std::vector<CATCHER_SIGN_TYPE> signs;
    if (on(E_PLAYER_POSITION::ePP_RUNNER_2B)) {
        signs = {CATCHER_SIGN_TYPE::Sign_Runner_2B_1, CATCHER_SIGN_TYPE::Sign_Runner_2B_2,
                 CATCHER_SIGN_TYPE::Sign_Runner_2B_3, CATCHER_SIGN_TYPE::Sign_Runner_2B_4};
    } else {
        signs = {CATCHER_SIGN_TYPE::Sign_Normal, CATCHER_SIGN_TYPE::Sign_Normal_2, CATCHER_SIGN_TYPE::Sign_Normal_3};
        const InfoContainer* info = Instance::INFO_CONTAINER();
        const bool noRunner = !on(E_PLAYER_POSITION::ePP_RUNNER_1B) && !on(E_PLAYER_POSITION::ePP_RUNNER_3B);
        // The low and wide signs join the choice with no runner on any of the three bases, at
        // least one strike and at most two balls. A count of 1-1 qualifies; 3-1 in balls and
        // strikes does not. Second base was already ruled out by the branch above.
        if (noRunner && info && info->strikeCount >= 1 && info->ballCount <= 2) {
            signs.push_back(CATCHER_SIGN_TYPE::Sign_Low);
            signs.push_back(CATCHER_SIGN_TYPE::Sign_Wide);
        }
    }
    // The size is passed as the upper bound, so the index is valid only as long as the integer
    // Range excludes that bound.
    return signs[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(signs.size())))];
}

bool AIFunc::IsHoldCatchMiss() {
    const DefenseManager* dm = Defense("AIFunc.IsHoldCatchMiss");
    if (!dm) return false;
    const IDThrowCatchManager* catches = dm->THROW_CATCH_MANAGER();
    if (!catches) {
        Engine::Debug::LogError("AIFunc.IsHoldCatchMiss : the defence has no throw-catch manager");
        return false;
    }
    return catches->SetupDone && catches->IsHold() && catches->IsCatchMissNow();
}

// Everything but the five listed outfield classes counts as infield, and so does a missing info
// container.
bool AIFunc::IsInfieldHit() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return true;
    switch (info->hitBallCatchType) {
        case HITBALL_CATCH_TYPE::EasyOutfieldFly_Short:
        case HITBALL_CATCH_TYPE::EasyOutfieldFly_Long:
        case HITBALL_CATCH_TYPE::HardOutfieldFly:
        case HITBALL_CATCH_TYPE::OutfieldHit_Short:
        case HITBALL_CATCH_TYPE::OutfieldHit_Long:
            return false;
        default:
            return true;
    }
}

HITBALL_CATCH_TYPE AIFunc::Decide_Hit_Catch_Type() {
    const DHitCatchInfo* plan = PlannedHitCatch("AIFunc.Decide_Hit_Catch_Type");
    // Having no usable plan, which includes a ball that no fielder takes, is classed as a home
    // run. Calling this before the catch is set up gives the same answer.
    if (!plan) return HITBALL_CATCH_TYPE::HomeRun;
    const bool inf = Utility::IsInFielder(plan->Player->DefenseRole());
    const float fromHome = plan->Position.magnitude();
    const float fromSecond = Vector3::Distance(plan->Position, Utility::GetBasePos(MBaseType::Base2));
    // Ground balls to the outfield are split by distance from second base, while easy flies
    // further down compare the distance from the origin with the same limit. Changing the constant
    // moves both borders.
    const HITBALL_CATCH_TYPE outfieldGround = fromSecond > DDefine::Long_Hit_Dist_From_Base2
                                                  ? HITBALL_CATCH_TYPE::OutfieldHit_Long
                                                  : HITBALL_CATCH_TYPE::OutfieldHit_Short;
    switch (PlainForm(static_cast<int>(plan->Type))) {
        case DEFENSE_HIT_CATCH_TYPE::Fly_Easy:
            if (inf) return HITBALL_CATCH_TYPE::EasyInfieldFly;
            return fromHome > DDefine::Long_Hit_Dist_From_Base2 ? HITBALL_CATCH_TYPE::EasyOutfieldFly_Long
                                                       : HITBALL_CATCH_TYPE::EasyOutfieldFly_Short;
        case DEFENSE_HIT_CATCH_TYPE::Fly_Tough:
        case DEFENSE_HIT_CATCH_TYPE::Fly_Dynamic:
            return inf ? HITBALL_CATCH_TYPE::HardInfieldFly : HITBALL_CATCH_TYPE::HardOutfieldFly;
        case DEFENSE_HIT_CATCH_TYPE::Fly_Linedrive:
            // An outfielder's line drive is classed as a short easy fly whatever its distance.
            return inf ? HITBALL_CATCH_TYPE::InfieldLineDrive : HITBALL_CATCH_TYPE::EasyOutfieldFly_Short;
        case DEFENSE_HIT_CATCH_TYPE::Ground_Easy:
        case DEFENSE_HIT_CATCH_TYPE::Ground_Linedrive:
            return inf ? HITBALL_CATCH_TYPE::EasyInfieldGround : outfieldGround;
        case DEFENSE_HIT_CATCH_TYPE::Ground_Tough:
        case DEFENSE_HIT_CATCH_TYPE::Ground_Dynamic:
            return inf ? HITBALL_CATCH_TYPE::HardInfieldGround : outfieldGround;
        default:
            return HITBALL_CATCH_TYPE::None;
    }
}

// Reclasses a hit by where and when it first lands. Without a plan or a used first bounce, the
// given type comes back unchanged.
HITBALL_CATCH_TYPE AIFunc::Hit_Catch_Type_First_Decision(HITBALL_CATCH_TYPE type) {
    const DHitCatchInfo* plan = PlannedHitCatch("AIFunc.Hit_Catch_Type_First_Decision");
    if (!plan) return type;
    const BallPhysics* ball = LiveBall();
    const BallBounceItem* first = ball ? ball->GetBallBounceItem(0) : nullptr;
    if (!first || !first->IsUse) return type;
    // Returns at once, so the short outfield hit produced here does not go through the reach test
    // below.
    if (type == HITBALL_CATCH_TYPE::HardInfieldGround) return HITBALL_CATCH_TYPE::OutfieldHit_Short;
    if (type == HITBALL_CATCH_TYPE::OutfieldHit_Short || type == HITBALL_CATCH_TYPE::OutfieldHit_Long) {
        const Vector3 impact{first->ImpactPos.x, 0.0f, first->ImpactPos.z};
        const float impactTime = first->StartTime + first->ImpactTime;
        // The planned fielder is measured against the first landing point at ground level. If he
        // could be there at dynamic speed before the ball lands, the hit becomes a hard outfield
        // fly; an equal time does not count.
        if (plan->Player->Catch_Reach_Time(impact, HIT_CATCH_SPEED_TYPE::DynamicSpeed) < impactTime) {
            return HITBALL_CATCH_TYPE::HardOutfieldFly;
        }
    }
    return type;
}

void AIFunc::GetCatcherCatchMotion(Vector3 Pos, int& nMotion, int& nMotionEx, float& xRate, float& yRate) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const Engine::Rect zone = info ? info->strikeZoneSize : InfoContainer{}.strikeZoneSize;
    const float w = zone.width;
    const float h = zone.height;
    // A miss of less than 0.15 beyond the lower edge is pulled back to 0 and counts as inside:
    // -0.1 becomes 0, while -0.2 stays outside.
    const auto inside = [](float r) { return r > -0.15f && r < 0.0f ? 0.0f : r; };

    // The positive side uses a width enlarged by 0.2, the other side the plain width; both give
    // 0.5 at the centre, so the rate has no jump there. With a width of 0.5, x = 0.35 gives 0.7 /
    // 0.7 = 1, the last position still inside.
    xRate = Pos.x > 0.0f ? (Pos.x + (w + 0.2f) / 2.0f) / (w + 0.2f) : inside((Pos.x + w / 2.0f) / w);
    // The vertical reference lies 0.1 above the zone's middle. Heights above it are scaled by h +
    // 0.25 and those below by h + 0.15, again meeting at 0.5.
    const float c = zone.y + h / 2.0f + 0.1f;
    yRate = Pos.y > c ? (Pos.y - c + (h + 0.25f) / 2.0f) / (h + 0.25f)
                      : inside((Pos.y - c + (h + 0.15f) / 2.0f) / (h + 0.15f));

    // Splits a rate into three cells: 0.5 gives 1, and the clamp keeps a rate of exactly 1 in cell
    // 2 instead of 3.
    const auto third = [](float r) { return std::clamp(static_cast<int>(r * 3.0f), 0, 2); };
    int xIndex = 0, xSecond = 0, yIndex = 0, ySecond = 0;
    bool outside = false;
    if (xRate > 1.0f) {
        xIndex = 2, xSecond = 3, outside = true;
    } else if (xRate < 0.0f) {
        xIndex = 0, xSecond = -1, outside = true;
    } else {
        xIndex = xSecond = third(xRate);
    }
    if (yRate > 1.0f) {
        yIndex = 2, ySecond = 3, outside = true;
    } else if (yRate < 0.0f) {
        // Below the zone there are two outer columns: -2 under -0.4, and -1 from there up to the
        // snapping limit.
        yIndex = 0, ySecond = yRate < -0.4f ? -2 : -1, outside = true;
    } else {
        yIndex = ySecond = third(yRate);
    }
    nMotion = GetCatchPos(GetCatcherMotionNo(xIndex, yIndex));
    // nMotion comes from the nearest cell inside the zone and nMotionEx from the outer one. With
    // rates 1.2 and 0.5 the cells are (2, 1) and (3, 1), which give motions 4 and 13. When both
    // rates are inside, the two motions are equal.
    nMotionEx = outside ? GetCatchPos(GetCatcherMotionNo(xSecond, ySecond)) : nMotion;
}

int AIFunc::GetCatcherMotionNo(int xIndex, int yIndex) {
    if (xIndex < -1 || xIndex > 3 || yIndex < -2 || yIndex > 3) return 1;
    // The offsets 1 and 2 move the lowest allowed indices, -1 and -2, to the table's first row and
    // column.
    return CatchMotionTable[static_cast<std::size_t>(xIndex + 1)][static_cast<std::size_t>(yIndex + 2)];
}

int AIFunc::GetCatchPos(int nMotion) {
    if (nMotion >= 1 && nMotion <= 17) return nMotion;
    if (nMotion >= 18 && nMotion <= 20) {
        // When no block is needed, the three low motions are replaced: 20 by 22, and 18 and 19 by
        // 21. Numbers outside 1 to 20 fall back to motion 5.
        if (RunnerAIFunc::IsNoRunner_NoBlock()) return nMotion == 20 ? 22 : 21;
        return nMotion;
    }
    return 5;
}

// Returns seconds. Motion 20 has 60 frames and lasts 1 second; motions outside 10 to 22 use 17
// frames, about 0.28 seconds.
float AIFunc::GetCatcherCatchMotionTime(int nMotionEX) {
    const int frames = nMotionEX >= 10 && nMotionEX <= 22
                           ? CatchMotionFrames[static_cast<std::size_t>(nMotionEX - 10)]
                           : 17;
    return static_cast<float>(frames) / 60.0f;
}

void AIFunc::GetFramingRate(float rateX, float rateY, float& framingX, float& framingY) {
    framingX = rateX > 0.7f ? rateX - 0.04f : rateX < 0.2f ? rateX + 0.04f : rateX;
    framingY = rateY > 0.6f ? rateY - 0.04f : rateY < 0.1f ? rateY + 0.04f : rateY;
}

}  // namespace Vesk::Mechanism
