/*
 * Pins the rules InfoContainer applies when values are stored and read back: its defaults, the
 * fallback for the first catch decision, the big home-run limit, and the over-lead and steal flags
 * of the three runners. Each test uses its own container, so no state passes between them.
 */
#include "mechanism/hub/InfoContainer.h"

#include <gtest/gtest.h>

#include <vector>

namespace InfoContainerTestLocal {

namespace {

using namespace Vesk::Mechanism;
using Role = E_PLAYER_POSITION;

TEST(InfoContainer, StartsWithTheDocumentedDefaults) {
    const InfoContainer info;
    EXPECT_EQ(info.strikeZoneCenter, (Engine::Vector3{0, 0.72f, 0}));
    // The zone is centred on strikeZoneCenter: -0.275 + 0.55 / 2 = 0 and 0.42 + 0.6 / 2 = 0.72.
    // Changing one of the two means changing the other.
    EXPECT_EQ(info.strikeZoneSize, (Engine::Rect{-0.275f, 0.42f, 0.55f, 0.6f}));
    EXPECT_EQ(info.swingType, batter_swing::hit_normal);
    EXPECT_EQ(info.turnResult, TurnResult::Strike);
    EXPECT_EQ(info.BigHomeRunDistance, 130.0f);
    EXPECT_FALSE(info.IsBigHomeRun());
    EXPECT_FALSE(info.IsStealState());
}

TEST(InfoContainer, FirstDecisionFollowsTheTypeOnlyWhenNone) {
    struct Case {
        HITBALL_CATCH_TYPE type, first, storedType, storedFirst;
    };
    using T = HITBALL_CATCH_TYPE;
    const Case cases[] = {
        {T::HardInfieldGround, T::None, T::HardInfieldGround, T::HardInfieldGround},
        {T::OutfieldHit_Long, T::EasyOutfieldFly_Long, T::OutfieldHit_Long, T::EasyOutfieldFly_Long},
    };
    for (const Case& c : cases) {
        InfoContainer info;
        info.SetHitBallCatchType(c.type, c.first);
        EXPECT_EQ(info.hitBallCatchType, c.storedType);
        EXPECT_EQ(info.hitBallCatchType_FirstDecision, c.storedFirst);
    }
}

TEST(InfoContainer, BigHomeRunIsStrictlyBeyondTheDistance) {
    struct Case {
        HitResult result;
        float distance;
        bool big;
    };
    // Exactly 130 is not yet big, 130.01 is, and a fly out of 150 never counts because the result
    // must be a home run.
    const Case cases[] = {{HitResult::Homerun, 130.0f, false},
                          {HitResult::Homerun, 130.01f, true},
                          {HitResult::FlyOut, 150.0f, false}};
    for (const Case& c : cases) {
        InfoContainer info;
        info.SetHitResult(c.result);
        info.SetHitDistance(c.distance);
        EXPECT_EQ(info.IsBigHomeRun(), c.big) << c.distance;
    }
}

TEST(InfoContainer, OverLeadLatchesUntilReset) {
    InfoContainer info;
    info.SetRunnerOverLead(Role::ePP_RUNNER_2B, true);
    // Writing false does not clear the flag; just ResetRunnerOverLead does. The batter has no
    // slot, so the next call changes nothing.
    info.SetRunnerOverLead(Role::ePP_RUNNER_2B, false);
    info.SetRunnerOverLead(Role::ePP_BATTER, true);
    EXPECT_EQ(info.RunnerOverLeading, (std::array<bool, 3>{false, true, false}));
    EXPECT_TRUE(info.GetIsOverLead(Role::ePP_RUNNER_2B));
    EXPECT_FALSE(info.GetIsOverLead(Role::ePP_BATTER));
    info.ResetRunnerOverLead();
    EXPECT_FALSE(info.GetIsOverLead(Role::ePP_RUNNER_2B));
}

TEST(InfoContainer, StealFlagsMapRunnersTypesAndTargetBases) {
    InfoContainer info;
    info.SetIsSteal(Role::ePP_RUNNER_3B, true);
    // A role that is no runner and the Max steal type must be ignored, not written past the three
    // slots.
    info.SetIsSteal(Role::ePP_JUDGE_H, true);
    info.SetIsSteal(StealType::Max, true);
    EXPECT_EQ(info.isSteal, (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(info.GetIsSteal(StealType::Base3ToBaseH));
    EXPECT_TRUE(info.GetIsStealTarget(MBaseType::BaseH));
    EXPECT_TRUE(info.IsStealState());
    info.SetIsSteal(StealType::Base1ToBase2, true);
    // Steals from first and from third are now set, so their targets Base2 and BaseH are true.
    // Base1 can be nobody's target, and Relay is no base.
    const std::vector<bool> targets{info.GetIsStealTarget(MBaseType::Base1), info.GetIsStealTarget(MBaseType::Base2),
                                    info.GetIsStealTarget(MBaseType::Base3), info.GetIsStealTarget(MBaseType::BaseH),
                                    info.GetIsStealTarget(MBaseType::Relay)};
    EXPECT_EQ(targets, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_FALSE(info.GetIsSteal(Role::ePP_JUDGE_H));

    info.SetStealDelayTime(Role::ePP_RUNNER_1B, 0.4f);
    info.SetStealDelayTime(StealType::Base2ToBase3, 0.7f);
    // Max has no slot either: the write is dropped and the read below gives 0 instead of 9.
    info.SetStealDelayTime(StealType::Max, 9.0f);
    EXPECT_EQ(info.StealDelayTime, (std::array<float, 3>{0.4f, 0.7f, 0.0f}));
    EXPECT_EQ(info.GetStealDelayTime(StealType::Max), 0.0f);
    // The runner's role and the steal type share one slot, so the 0.7 stored as Base2ToBase3 is
    // read back through the runner on second.
    EXPECT_EQ(info.GetStealDelayTime(Role::ePP_RUNNER_2B), 0.7f);
    // Clears the flags and the delays together.
    info.ResetStealInfo();
    EXPECT_FALSE(info.IsStealState());
    EXPECT_EQ(info.StealDelayTime, (std::array<float, 3>{}));
}

}  // namespace

}  // namespace InfoContainerTestLocal
