/*
 * Checks how the hub is put together from a set of factories and pointers. Assemble takes the set
 * as it stands and logs what is absent, while Initialize has empty slots filled with the real
 * classes first. RealParts returns such a filled set without building a hub, so its ownership can
 * be looked at directly. A slot the caller has filled is kept.
 */
#include "mechanism/builder/MechanismBuilder.h"
#include "mechanism/builder/OffenseFunctions.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DRunnerFacts.h"
#include "mechanism/hub/IDRunnerFacts.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/umpire/JudgeManager.h"
#include "tests/mechanism/MechanismFixture.h"

namespace MechanismTest {

namespace MechanismBuilderTestLocal {

namespace {

using Role = E_PLAYER_POSITION;

std::vector<bool> Managers() {
    return {Instance::DEFENSE_MANAGER() != nullptr, Instance::BALL_MANAGER() != nullptr,
            Instance::OFFENSE_MANAGER() != nullptr, Instance::JUDGE_MANAGER() != nullptr};
}

class Builder : public MechanismFixture {};

// The logged list is compared whole, so the order of the messages is pinned as well as the single
// mention of each part.
TEST_F(Builder, AnIncompleteSetNamesEachMissingPartOnceAndLeavesItOut) {
    Instance::Destroy();
    Engine::LogCapture capture;
    Instance::Assemble({}, {});
    EXPECT_EQ(capture.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Instance : no fielder factory", "Instance : no runner factory",
                                        "Instance : no play functions handed in",
                                        "Instance : no runner functions handed in",
                                        "Instance : no runner facts handed in", "Instance : no defense factory",
                                        "Instance : no ball factory", "Instance : no offense factory",
                                        "Instance : no judge factory"}));
    EXPECT_EQ(Managers(), std::vector<bool>(4, false));
    // The hub's own services do not depend on the parts.
    EXPECT_NE(Instance::EVENT_MANAGER(), nullptr);
    EXPECT_NE(Instance::INFO_CONTAINER(), nullptr);
    capture.Clear();
    EXPECT_EQ(Instance::PLAY_FUNCTIONS(), nullptr);
    // RUNNER_FACTS returns a reference, so even without a part there is an object to ask, and it
    // answers that there is no batter. This call and PLAY_FUNCTIONS log one error each, which
    // makes the 2 below.
    EXPECT_FALSE(Instance::RUNNER_FACTS().Batter());
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 2u);
}

TEST_F(Builder, EveryEmptySlotGetsTheRealPartAndWhatWasGivenStays) {
    Instance::Destroy();
    Instance::ManagerFactories given;
    given.playFunctions = &play;
    // The address of the manager made here ends up in ball, which is compared with the hub's
    // manager below.
    given.ball = [this]() -> std::unique_ptr<IBallManager> { return Keep(ball); };
    Engine::LogCapture capture;
    // The set is moved in, so given must not be read again after this.
    Instance::Initialize({}, std::move(given));
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(Managers(), std::vector<bool>(4, true));
    EXPECT_NE(Instance::DEFENSE_MANAGER()->AsDefenseManager(), nullptr);
    EXPECT_EQ(Instance::BALL_MANAGER(), ball);
    EXPECT_NE(Instance::OFFENSE_MANAGER()->AsOffenseManager(), nullptr);
    EXPECT_NE(dynamic_cast<JudgeManager*>(Instance::JUDGE_MANAGER()), nullptr);
    EXPECT_EQ(Instance::PLAY_FUNCTIONS(), &play);
    EXPECT_NE(dynamic_cast<OffenseFunctions*>(Instance::RUNNER_FUNCTIONS()), nullptr);
    EXPECT_NE(dynamic_cast<const HubRunnerFacts*>(&Instance::RUNNER_FACTS()), nullptr);

    // SetupAI gives a fielder the real fielder and a batter the real runner.
    const auto hand = Vesk::Mechanism::PlayerPitcherHand::R_Over;
    Actor* pitcher = Instance::CreateActor(false, 1, nullptr, Role::ePP_P, false, hand, nullptr, 0, 1, 0);
    Actor* batter = Instance::CreateActor(true, 2, nullptr, Role::ePP_BATTER, false, hand, nullptr, 0, 2, 0);
    Instance::SetupAI(pitcher);
    Instance::SetupAI(batter);
    EXPECT_NE(dynamic_cast<DPlayer*>(pitcher->dPlayer.get()), nullptr);
    EXPECT_NE(dynamic_cast<RunnerAI*>(batter->aiRunner.get()), nullptr);
}

TEST_F(Builder, RealPartsKeepsWhatWasGivenAndOwnsWhatItMakes) {
    // Declared before the parts that hold its address, so it outlives them.
    NoRunnerFacts runners;
    Instance::ManagerFactories given = Fakes();
    given.runnerFacts = &runners;
    const Instance::ManagerFactories real = RealParts(given);
    EXPECT_EQ(real.playFunctions, &play);
    EXPECT_EQ(real.runnerFacts, &runners);
    EXPECT_EQ(real.ownRunnerFacts, nullptr);
    // The runner functions were not given: the builder's own, kept by the parts.
    ASSERT_NE(real.ownFunctions, nullptr);
    // runnerFunctions is a plain pointer into the object that ownFunctions holds, so the two must
    // stay together: the pointer is good only as long as the owner lives.
    EXPECT_EQ(real.runnerFunctions, dynamic_cast<IRunnerAIFunc*>(real.ownFunctions.get()));
    Actor actor;
    actor.playerRole = Role::ePP_SS;
    // The factories are called to see what they make, since the stored functions cannot be
    // compared with each other; the fakes that were given must come out.
    EXPECT_NE(dynamic_cast<FakeDPlayer*>(real.makeDefensePlayer(actor).get()), nullptr);
    EXPECT_NE(dynamic_cast<FakeRunner*>(real.makeRunner(actor).get()), nullptr);
    EXPECT_NE(dynamic_cast<FakeBall*>(real.ball().get()), nullptr);
}

}  // namespace

}  // namespace MechanismBuilderTestLocal

}  // namespace MechanismTest
