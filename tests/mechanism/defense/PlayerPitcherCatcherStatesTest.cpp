/*
 * Checks which pitch events the pitcher and catcher state behaviours raise, and in what order. The
 * fixture registers a callback for eight event types on the shared animation event hub and appends
 * their names to one list, which the tests compare with an expected sequence. Most tests call the
 * state hooks directly, with Frames advancing the virtual clock where a behaviour waits for a
 * time. The last one loads the sample controller and lets the engine make the calls. Event
 * registrations, time scale and resource root are shared state that has to be put back afterwards.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/Resources.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "mechanism/actors/ActorAnimation.h"
#include "mechanism/actors/AnimatorEvent.h"
#include "mechanism/defense/PlayerPitcherCatcherStates.h"
#include "mechanism/hub/InfoContainer.h"
#include "tests/mechanism/defense/FielderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace FielderTest {

namespace PlayerPitcherCatcherStatesTestLocal {

namespace {

using Ev = AnimatorEvent::Type;
using P = E_PLAYER_POSITION;

// Records the pitch events the behaviours raise.
class PitchStatesTest : public FielderFixture {
protected:
    // The callbacks capture this and write to events, so they must be removed before the fixture
    // is destroyed. An event type missing from the list is not recorded, and a test would not
    // notice it being raised.
    void SetUp() override {
        FielderFixture::SetUp();
        for (Ev type : {Ev::ThrowStart, Ev::Throw, Ev::ThrowEnd, Ev::CatcherCatchReady, Ev::CatcherReturn,
                        Ev::CatcherReturn1B, Ev::CatcherReturn3B, Ev::AttachBall2Hand}) {
            ActorAnimation::AnimEvent().Register(type, [this, type] { events.push_back(EnumName(type)); });
        }
    }
    // The callbacks go first, so nothing raised during the base tear-down reaches this fixture.
    // The time scale is reset here as well because a test that fails early may leave it at 3.
    void TearDown() override {
        ActorAnimation::AnimEvent().Remove();
        Engine::Time::SetTimeScale(1.0f);
        FielderFixture::TearDown();
    }

    // Takes the full path, unlike a helper that adds a prefix. The short name is what follows the
    // last dot: "DEFENDER.PITCHER.P_THROW.P_throw_1" gives "P_throw_1". Without a dot, npos + 1
    // wraps to 0 and the whole string is used.
    static Engine::AnimatorStateInfo State(const std::string& fullPath) {
        Engine::AnimatorStateInfo info;
        info.fullPathHash = Engine::Animator::StringToHash(fullPath);
        info.shortNameHash = Engine::Animator::StringToHash(fullPath.substr(fullPath.rfind('.') + 1));
        return info;
    }

    // Frames of the virtual clock, each followed by the state's update.
    template <class B>
    void Frames(B& b, Engine::Animator& animator, int count) {
        // The clock moves before the update, so the first OnStateUpdate already sees a frame's
        // worth of time. The state info passed is empty, which means these behaviours must measure
        // time by the clock and not by normalizedTime.
        for (int i = 0; i < count; ++i) {
            Engine::Application::RunFrame();
            b.OnStateUpdate(animator, {}, 0);
        }
    }

    std::vector<std::string> events;
};

// P_throw_1 is left before P_throw_end is entered here, so ThrowEnd comes ahead of Throw. Under
// the sample controller the end state is entered first and the two swap places.
TEST_F(PitchStatesTest, DeliveryRaisesThePitchEventsAndARewoundEndNothing) {
    DPlayer& pitcher = Fielder(P::ePP_P);
    Engine::Animator& animator = *pitcher.animator();
    PlayerPitcherStateThrow b;
    b.Initialize(actors[0].get());
    b.OnStateEnter(animator, State("DEFENDER.PITCHER.P_THROW.P_throw_1"), 0);
    b.OnStateExit(animator, State("DEFENDER.PITCHER.P_THROW.P_throw_1"), 0);
    b.OnStateEnter(animator, State("DEFENDER.PITCHER.P_THROW.P_throw_end"), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"ThrowStart", "ThrowEnd", "Throw", "CatcherCatchReady"}));

    // From here on the list holds just what the rewound pass raises, which should be nothing.
    events.clear();
    animator.SetBool("PRewind", true);
    const Vector3 before = actors[0]->model->GetPosition();
    // Away from where the model stands, so a root move that slipped through during the rewind
    // would change its position.
    animator.SetRootPosition({4, 0, 4});
    b.OnStateEnter(animator, State("DEFENDER.PITCHER.P_THROW.P_throw_end"), 0);
    b.OnStateMove(animator, State("DEFENDER.PITCHER.P_THROW.P_throw_end"), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(actors[0]->model->GetPosition(), before);
}

// With the mound exception on, the root's height of 0.25 goes to two places: the model's position,
// and the pitcher's height modifier that later states can read.
TEST_F(PitchStatesTest, DeliveryMoveCarriesTheMoundHeightWhenExcepted) {
    DPlayer& pitcher = Fielder(P::ePP_P);
    Engine::Animator& animator = *pitcher.animator();
    PlayerPitcherStateThrow b;
    b.Initialize(actors[0].get());
    pitcher.SetMoundCheckException(true);
    b.OnStateEnter(animator, State("DEFENDER.PITCHER.P_THROW.P_throw_2"), 0);
    // The move below is meant to be checked outside a blend, so this makes sure that layer 0 is
    // not in one.
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(actors[0]->IKStateMachineHash, State("DEFENDER.PITCHER.P_THROW.P_throw_2").shortNameHash);
    animator.SetRootPosition({0, 0.25f, 18.0f});
    b.OnStateMove(animator, State("DEFENDER.PITCHER.P_THROW.P_throw_2"), 0);
    EXPECT_EQ(actors[0]->model->GetPosition(), Vector3(0, 0.25f, 18.0f));
    EXPECT_EQ(pitcher.MoundCheckYModify(), 0.25f);
}

// bCatcherCatchEnd holds both events back, however long the state has been running. Once it is
// set, the ball goes to the hand before the return throw (0.1 against 0.3), and the remaining
// frames must not raise either event again.
TEST_F(PitchStatesTest, CatcherBlockingRaisesBallToHandThenReturnOnce) {
    DPlayer& catcher = Fielder(P::ePP_C);
    Engine::Animator& animator = *catcher.animator();
    PlayerCatcherStateBlocking b;
    b.Initialize(actors[0].get());
    b.AttachTime = 0.1f;
    b.ReturnThrowTime = 0.3f;
    b.OnStateEnter(animator, {}, 0);
    Frames(b, animator, 30);
    EXPECT_TRUE(events.empty());  // no catch end yet
    animator.SetBool("bCatcherCatchEnd", true);
    Frames(b, animator, 30);
    EXPECT_EQ(events, (std::vector<std::string>{"AttachBall2Hand", "CatcherReturn"}));
}

// A hit result of Balls cancels both events even though the catch has ended, and slows the catcher
// by setting CatcherMultiplier to 0.1.
TEST_F(PitchStatesTest, CatcherBlockingStopsOnAWalk) {
    DPlayer& catcher = Fielder(P::ePP_C);
    Engine::Animator& animator = *catcher.animator();
    PlayerCatcherStateBlocking b;
    b.Initialize(actors[0].get());
    b.OnStateEnter(animator, {}, 0);
    animator.SetBool("bCatcherCatchEnd", true);
    Instance::INFO_CONTAINER()->SetHitResult(HitResult::Balls);
    Frames(b, animator, 30);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(animator.GetFloat("CatcherMultiplier"), 0.1f);
    // The result lives in the shared info container, so it is cleared before the test ends.
    Instance::INFO_CONTAINER()->SetHitResult(HitResult::None);
}

// Two separate reasons for silence are tried on the same entries: a time scale of 3, and a play
// key renewed after the states were entered.
TEST_F(PitchStatesTest, TooFastOrANewPlaySilencesTheStates) {
    DPlayer& catcher = Fielder(P::ePP_C);
    Engine::Animator& animator = *catcher.animator();
    animator.SetBool("bCatcherCatchEnd", true);
    PlayerCatcherStateBlocking blocking;
    blocking.Initialize(actors[0].get());
    PlayerDefenderStateAttachBall2Hand attach;
    attach.Initialize(actors[0].get());
    blocking.OnStateEnter(animator, {}, 0);
    attach.OnStateEnter(animator, {}, 0);
    Engine::Time::SetTimeScale(3.0f);
    Frames(blocking, animator, 20);
    Frames(attach, animator, 20);
    EXPECT_TRUE(events.empty());
    Engine::Time::SetTimeScale(1.0f);
    // The speed is normal again at this point, so the silence that follows comes from the entries
    // belonging to the earlier play.
    catcher.RenewPlayKey();
    Frames(blocking, animator, 20);
    Frames(attach, animator, 20);
    EXPECT_TRUE(events.empty());
    // A fresh entry raises the ball-to-hand event once.
    attach.OnStateEnter(animator, {}, 0);
    Frames(attach, animator, 20);
    EXPECT_EQ(events, (std::vector<std::string>{"AttachBall2Hand"}));
}

// The event is raised by entry alone, since no update or exit is called. The 1, 2 and 3 endings
// map to first base, the plain return and third base. Five entries yield four events, so one of
// the last two states is silent.
TEST_F(PitchStatesTest, StrikeOutEndsRaiseFirstReturnThird) {
    DPlayer& catcher = Fielder(P::ePP_C);
    Engine::Animator& animator = *catcher.animator();
    PlayerCatcherStateReturn b;
    b.Initialize(actors[0].get());
    for (const char* s : {"HD_STRIKEOUT_THROW_1_END", "HD_STRIKEOUT_THROW_2_END", "HD_STRIKEOUT_THROW_3_END",
                          "HD_return_15", "HD_STRIKEOUT_THROW_1_AC"}) {
        b.OnStateEnter(animator, State(std::string("DEFENDER.CATCHER.C_RETURN.") + s), 0);
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{"CatcherReturn1B", "CatcherReturn", "CatcherReturn3B", "CatcherReturn"}));
}

// The sample fielder controller: the pitcher's delivery runs from its start to its end state and
// raises the pitch events through the attached behaviours.
TEST_F(PitchStatesTest, SampleControllerDrivesThePitch) {
    // The root is process-wide. It is remembered here and restored on the last line of the test.
    const auto previous = Engine::Resources::root();
    Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
    // Capturing starts before the load, so the error count further down covers loading the asset,
    // building the controller and resetting the state machine.
    Engine::LogCapture logs;
    auto asset = Engine::Resources::Load<Engine::ControllerAsset>("animation/FielderDefense");
    ASSERT_TRUE(asset);
    DPlayer& pitcher = Fielder(P::ePP_P);
    Engine::Animator& animator = *pitcher.animator();
    // The reset follows the swap so that it works on the sample controller instead of the one the
    // fielder was created with.
    animator.SetRuntimeAnimatorController(Engine::AnimatorController::FromAsset(asset));
    actors[0]->actorAnim->ResetStateMachine();
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0u);
    // One blocking behaviour with a return time of 0.9 shows that field values stored in the asset
    // reach the behaviour attached to the state.
    const auto blocking = animator.GetBehaviours<PlayerCatcherStateBlocking>();
    ASSERT_EQ(blocking.size(), 1u);
    EXPECT_FLOAT_EQ(blocking[0]->ReturnThrowTime, 0.9f);
    animator.Play("DEFENDER.PITCHER.P_THROW.P_throw_1", 0, 0.0f);
    Engine::Application::RunFor(2.2);
    // Later events are allowed, so just the first four are compared. The min keeps the end
    // iterator inside a shorter list, which then fails the comparison instead of being read past
    // its end.
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + std::min<size_t>(events.size(), 4)),
              (std::vector<std::string>{"ThrowStart", "Throw", "CatcherCatchReady", "ThrowEnd"}));
    Engine::Resources::SetRoot(previous);
}

}  // namespace

}  // namespace PlayerPitcherCatcherStatesTestLocal

}  // namespace FielderTest
