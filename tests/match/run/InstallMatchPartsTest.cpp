/*
 * Checks that installing the match parts binds the production managers, the play modules and the
 * taker of stage data, that a second install keeps what is already bound, and that removal unbinds
 * it so a new install can follow. The bindings are shared by the whole process, so the fixture
 * clears them after each test; otherwise one test's parts would be seen by the next.
 */
#include "match/run/InstallMatchParts.h"

#include "club/campaign/GameDataLink.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "match/flow/GameModule.h"
#include "match/setup/DataManager.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/formation/DFieldFormationManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/OffenseManager.h"
#include "mechanism/umpire/JudgeManager.h"

#include <gtest/gtest.h>

namespace {

namespace M = Vesk::Mechanism;
using Match::PlayModuleType;

class InstallMatchPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
    }
    void TearDown() override {
        // Teardown also follows tests that never initialized the hub or already removed the parts,
        // so these calls must accept having nothing to undo.
        M::Instance::Destroy();
        Match::RemoveMatchParts();
        Engine::Application::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }

    // The caller holds the data as a local and the link passes on its address, so it must live
    // until the data has been taken.
    static Match::DataManager MakeData() {
        return Match::DataManager(Match::GameMode::Campaign, Match::GameSubMode::Single, Match::PlayType::View);
    }
};

TEST_F(InstallMatchPartsTest, TheHubBuildsTheProductionManagersAndModules) {
    // The parts must be bound before Initialize, which builds the managers from them.
    Match::InstallMatchParts();
    M::Instance::Initialize();
    // The cast gives null both for a missing manager and for one of another type. The assert is
    // needed because defense is dereferenced next.
    auto* defense = dynamic_cast<M::DefenseManager*>(M::Instance::DEFENSE_MANAGER());
    ASSERT_NE(defense, nullptr);
    EXPECT_NE(dynamic_cast<M::DFieldFormationManager*>(defense->FIELD_FORMATION_MANAGER()), nullptr);
    EXPECT_NE(dynamic_cast<M::OffenseManager*>(M::Instance::OFFENSE_MANAGER()), nullptr);
    EXPECT_NE(dynamic_cast<M::BallManager*>(M::Instance::BALL_MANAGER()), nullptr);
    EXPECT_NE(dynamic_cast<M::JudgeManager*>(M::Instance::JUDGE_MANAGER()), nullptr);
    const Match::GameModule modules(nullptr);
    for (PlayModuleType type : {PlayModuleType::SinglePlay, PlayModuleType::SingleView}) {
        const auto module = modules.Create(type);
        ASSERT_NE(module, nullptr) << EnumName(type);
        EXPECT_EQ(module->GetModuleType(), type);
    }
}

TEST_F(InstallMatchPartsTest, AStageStartHandsItsDataToTheRunnerOnce) {
    Match::InstallMatchParts();
    auto data = MakeData();
    EXPECT_TRUE(Campaign::GameDataLink::SetMatchData(&data));
    EXPECT_EQ(Match::TakeHandedMatchData(), &data);
    // Taking the data also clears it, so one stage start cannot feed two matches.
    EXPECT_EQ(Match::TakeHandedMatchData(), nullptr);
}

TEST_F(InstallMatchPartsTest, ASecondInstallChangesNothing) {
    Match::InstallMatchParts();
    Match::DataManager* seen = nullptr;
    // This taker serves as a marker: had the second install bound its own again, seen would stay
    // null and the data would wait in TakeHandedMatchData.
    Campaign::GameDataLink::SetTaker([&](Match::DataManager* d) { seen = d; });
    Match::InstallMatchParts();
    auto data = MakeData();
    EXPECT_TRUE(Campaign::GameDataLink::SetMatchData(&data));
    EXPECT_EQ(seen, &data);
    EXPECT_EQ(Match::TakeHandedMatchData(), nullptr);
}

TEST_F(InstallMatchPartsTest, RemoveLeavesNothingBound) {
    Match::InstallMatchParts();
    Match::RemoveMatchParts();
    EXPECT_FALSE(Match::MatchPartsInstalled());
    EXPECT_FALSE(Campaign::GameDataLink::hasTaker());
    EXPECT_EQ(Match::GameModule(nullptr).Create(PlayModuleType::SinglePlay), nullptr);
    // And it may be installed again.
    Match::InstallMatchParts();
    EXPECT_TRUE(Match::MatchPartsInstalled());
    EXPECT_TRUE(Campaign::GameDataLink::hasTaker());
}

}  // namespace
