/*
 * Checks where a fielder covering a base puts his feet for a throw: at the usual spot, or on the
 * other side when a runner or a special throw calls for it. The fixture replaces the running hub
 * with one that has the real offense and defense, because the calculation asks both of them. SetUp
 * works out the two candidate spots, and a test then places a runner or sets throw flags and asks
 * again.
 */
#include "mechanism/field/CalculateUtility.h"

#include "engine/log/Debug.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/throwing/DThrowManager.h"
#include "tests/mechanism/offense/OffenseFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace OffenseTest {

namespace BaseCoverFeetTestLocal {

namespace {

void ExpectVec(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The real offence and defence: the first baseman's feet read the runner heading for the base
// and the defence's throw manager.
class BaseCoverFeet : public OffenseFixture {
protected:
    void SetUp() override {
        OffenseFixture::SetUp();
        Instance::Destroy();
        Instance::ManagerFactories factories;
        factories.offense = [] { return std::unique_ptr<IOffenseManager>(std::make_unique<OffenseManager>()); };
        factories.defense = [] { return std::unique_ptr<IDefenseManager>(std::make_unique<DefenseManager>()); };
        Instance::Initialize({}, WithFakeTimelines(std::move(factories)));
        base = Utility::GetBasePos(MBaseType::Base1);
        // Both offsets are written as if +z pointed from the base to the thrower, and this angle
        // turns them to the real direction. So pa lies 0.3 to one side and 0.3 toward the thrower,
        // pb 0.5 to the other side and 0.4 away from him.
        const float a = CalculateUtility::GetAngleXZ({0, 0, 1}, thrower - base);
        pa = base + CalculateUtility::RotateVectorToAngle({-0.3f, 0, 0.3f}, a);
        pb = base + CalculateUtility::RotateVectorToAngle({0.5f, 0, -0.4f}, a);
    }
    bool OriginalFeet(MBaseType at, Engine::Vector3 from, bool left = false) {
        // Starts false, so a true result shows that the calculation itself chose the usual feet.
        bool original = false;
        CalculateUtility::CalcFeetAdjustBaseCoverPos(at, from, left, original);
        return original;
    }
    // The side away from a batter who runs from the box: the path from (18, 0, 16) past the base.
    bool StepsAside() const {
        const Engine::Vector3 r{18, 0, 16};
        // The line leaves the box in the direction from home to the base and is 5 longer than the
        // distance to the base. The answer is true when pb lies farther from that line than pa,
        // which is when the fielder has to step over.
        const Engine::Vector3 f = r + base.normalized() * ((base - r).magnitude() + 5.0f);
        return CalculateUtility::DistanceBetweenPointAndLine(pb, r, f) >
               CalculateUtility::DistanceBetweenPointAndLine(pa, r, f);
    }

    const Engine::Vector3 thrower{0, 0, 1};  // within 15 m of home
    Engine::Vector3 base, pa, pb;
};

TEST_F(BaseCoverFeet, StepOutOfTheBattersPath) {
    bool original = false;
    ExpectVec(CalculateUtility::CalcFeetAdjustBaseCoverPos(MBaseType::Base1, thrower, false, original), pa);
    EXPECT_TRUE(original);

    Placed(E_PLAYER_POSITION::ePP_BATTER, MBaseType::None, MBaseType::Base1, RunnerState::Run);
    const bool aside = StepsAside();
    ExpectVec(CalculateUtility::CalcFeetAdjustBaseCoverPos(MBaseType::Base1, thrower, false, original),
               aside ? pb : pa);
    EXPECT_EQ(original, !aside);
    // Thrown from 20 m out the runner is not considered.
    EXPECT_TRUE(OriginalFeet(MBaseType::Base1, {0, 0, 20}));
}

TEST_F(BaseCoverFeet, ARunnerStandingOnTheBaseIsIgnored) {
    Placed(E_PLAYER_POSITION::ePP_BATTER, MBaseType::None, MBaseType::Base1, RunnerState::Wait);
    EXPECT_TRUE(OriginalFeet(MBaseType::Base1, thrower));
}

TEST_F(BaseCoverFeet, TheCatchersLeftBlockThrowForcesTheSideAtFirstOnly) {
    auto* throws = static_cast<DThrowManager*>(DefenseManager::Current()->THROW_MANAGER());
    // The flag counts only between SetupDone and PlayDone, and the steps below walk through that
    // span in order. The throw comes from 20 out, beyond the range where a runner matters, so the
    // flag alone decides.
    throws->Info.IsCatcherNotoutBlockThrow_L = true;
    // Not set up yet: no effect.
    EXPECT_TRUE(OriginalFeet(MBaseType::Base1, {0, 0, 20}));
    throws->SetupDone = true;
    EXPECT_FALSE(OriginalFeet(MBaseType::Base1, {0, 0, 20}, false));
    EXPECT_TRUE(OriginalFeet(MBaseType::Base1, {0, 0, 20}, true));
    EXPECT_TRUE(OriginalFeet(MBaseType::Base2, {0, 0, 20}));
    // Played out: no longer.
    throws->PlayDone = true;
    EXPECT_TRUE(OriginalFeet(MBaseType::Base1, {0, 0, 20}, false));
}

TEST_F(BaseCoverFeet, WithoutADefenceTheThrowIsNotReadAndTheGapIsLogged) {
    Instance::Destroy();
    Instance::ManagerFactories factories;
    factories.offense = [] { return std::unique_ptr<IOffenseManager>(std::make_unique<OffenseManager>()); };
    Instance::Initialize({}, WithFakeTimelines(std::move(factories)));
    // Capturing begins after the hub is up, so the comparison sees just what the one query logs.
    Engine::LogCapture log;
    EXPECT_TRUE(OriginalFeet(MBaseType::Base1, {0, 0, 20}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"CalculateUtility.CalcFeetAdjustBaseCoverPos : no defence manager"}));
}

}  // namespace

}  // namespace BaseCoverFeetTestLocal

}  // namespace OffenseTest
