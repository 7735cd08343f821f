/*
 * Checks that installing the mechanism parts lets the hub build its real managers and binds the
 * delayed-call hook, and that removing them undoes both. Installing comes first, since the hub's
 * Initialize builds from whatever is bound at that moment; the tests then look at the managers
 * through the hub's accessors.
 */
#include "match/scene/MechanismParts.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/field/FieldQueries.h"
#include "mechanism/formation/DFieldFormationManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/OffenseManager.h"
#include "mechanism/umpire/JudgeManager.h"

#include <gtest/gtest.h>

namespace {

namespace M = Vesk::Mechanism;

// The mechanism the game-play scene binds for the match it builds.
class MechanismPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
    }
    void TearDown() override {
        // The hub goes first, so its managers are destroyed while the parts are still bound. After
        // the removal test the parts are already gone, so RemoveMechanismParts must bear a second
        // call.
        M::Instance::Destroy();
        Match::RemoveMechanismParts();
        Engine::Application::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }
};

TEST_F(MechanismPartsTest, TheHubBuildsTheProductionManagers) {
    Match::InstallMechanismParts();
    Match::InstallMechanismParts();  // binding again changes nothing
    M::Instance::Initialize();
    auto* defense = dynamic_cast<M::DefenseManager*>(M::Instance::DEFENSE_MANAGER());
    // A cast of a null pointer is null too, so this catches both a missing manager and one of
    // another type; it stops the test because the next line dereferences the result.
    ASSERT_NE(defense, nullptr);
    EXPECT_NE(dynamic_cast<M::DFieldFormationManager*>(defense->FIELD_FORMATION_MANAGER()), nullptr);
    EXPECT_NE(dynamic_cast<M::OffenseManager*>(M::Instance::OFFENSE_MANAGER()), nullptr);
    EXPECT_NE(dynamic_cast<M::BallManager*>(M::Instance::BALL_MANAGER()), nullptr);
    EXPECT_NE(dynamic_cast<M::JudgeManager*>(M::Instance::JUDGE_MANAGER()), nullptr);
}

TEST_F(MechanismPartsTest, TheBattersNamedCallsRunOnTheDefenceClock) {
    Match::InstallMechanismParts();
    M::Instance::Initialize();
    const auto& invoke = M::FieldQueries::Get().invoke;
    ASSERT_TRUE(invoke);
    invoke("offense_OnHit", 0.3f);
    invoke("offense_OnRun", 1.5f);
    // No frame runs between the calls and these checks, so even the 0.3 s one is still pending.
    EXPECT_TRUE(M::DInvokeManager::IsInvoking("offense_OnHit"));
    EXPECT_TRUE(M::DInvokeManager::IsInvoking("offense_OnRun"));
    // Capturing starts just before the unknown name, which must be refused with a warning instead
    // of being queued.
    Engine::LogCapture log;
    invoke("offense_OnSlide", 1.0f);
    EXPECT_FALSE(M::DInvokeManager::IsInvoking("offense_OnSlide"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "no delayed call is named offense_OnSlide"));
}

TEST_F(MechanismPartsTest, RemoveLeavesNothingBound) {
    Match::InstallMechanismParts();
    Match::RemoveMechanismParts();
    EXPECT_FALSE(M::FieldQueries::Get().invoke);
    // Initialize must cope with nothing bound and leave the managers null.
    M::Instance::Initialize();
    EXPECT_EQ(M::Instance::DEFENSE_MANAGER(), nullptr);
    EXPECT_EQ(M::Instance::OFFENSE_MANAGER(), nullptr);
}

}  // namespace
