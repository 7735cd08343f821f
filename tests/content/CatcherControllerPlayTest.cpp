/*
 * Plays the catcher through a whole catch on the fielders' animator controller and checks that the
 * ball events wait for the signal that the catch has ended. SetUp switches the resource root, puts
 * the controller on the catcher and records two animation events with their times. The test then
 * sets parameters and runs frames, and TearDown takes back the registrations and the root, which
 * outlive a single test.
 */
#include "appearance/ResourcePathConfig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/Resources.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "mechanism/actors/ActorAnimation.h"
#include "mechanism/actors/AnimatorEvent.h"
#include "mechanism/actors/PlayerStateMachineBase.h"
#include "tests/mechanism/defense/FielderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace CatcherControllerPlayTestLocal {

namespace {

using namespace FielderTest;
using Ev = AnimatorEvent::Type;

// The catcher, a fielder of the defense, playing the fielders' controller of the resources.
class CatcherControllerPlay : public FielderFixture {
protected:
    void SetUp() override {
        FielderFixture::SetUp();
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
        DPlayer& catcher = Fielder(E_PLAYER_POSITION::ePP_C);
        animator = catcher.animator();
        ASSERT_NE(animator, nullptr);
        animator->SetRuntimeAnimatorController(Engine::AnimatorController::FromAsset(
            Engine::Resources::Load<Engine::ControllerAsset>(std::string(ResourcePathConfig::g_AniCtrlDefender))));
        animator->Update(0.0f);
        for (PlayerStateMachineBase* b : animator->GetBehaviours<PlayerStateMachineBase>()) b->Initialize(actors[0].get());
        // The callbacks hold a pointer to this fixture, so TearDown has to remove them before the
        // fixture is destroyed.
        for (Ev type : {Ev::AttachBall2Hand, Ev::CatcherReturn}) {
            ActorAnimation::AnimEvent().Register(
                type, [this, type] { events.emplace_back(EnumName(type), Engine::Time::time()); });
        }
    }
    void TearDown() override {
        ActorAnimation::AnimEvent().Remove();
        Engine::Resources::SetRoot(previousRoot_);
        FielderFixture::TearDown();
    }

    // Frames of the virtual clock: the animator steps with them and the blocking behaviour
    // times itself by their delta.
    static void Advance(float seconds) {
        // Stops on the first frame at or past the target, so it can overrun by part of a frame. It
        // relies on frames moving the clock forward.
        const float end = Engine::Time::time() + seconds;
        while (Engine::Time::time() < end) Engine::Application::RunFrame();
    }
    // Compares the full path, so a state of the same name in another machine does not count.
    bool In(const char* path) const {
        return animator->GetCurrentAnimatorStateInfo(0).fullPathHash == Engine::Animator::StringToHash(path);
    }

    Engine::Animator* animator = nullptr;
    std::vector<std::pair<std::string, float>> events;

private:
    std::filesystem::path previousRoot_;
};

// However late the catch's end comes, the ball goes to the hand and back to the pitcher once,
// and only after it; then the catcher waits for the next pitch.
TEST_F(CatcherControllerPlay, CatchEndsInOneReturnThrowWhenTheCatchEndComes) {
    // 0.1 s signals the end soon after the catch starts, 3 s much later. That no event has come
    // even after 3 s shows that the flag, not a fixed duration, releases the ball.
    for (float catchEnd : {0.1f, 3.0f}) {
        SCOPED_TRACE(catchEnd);
        events.clear();
        // The flag is still true from the previous pass and could let the next catch end too
        // early.
        animator->SetBool("bCatcherCatchEnd", false);
        animator->Play("DEFENDER.CATCHER.C_WAIT.HD_wait", 0, 0.0f);
        // The two fives lead to the state checked below, CATCH_TYPE 5.HD_catch5.
        animator->SetInteger("CatcherCatchType", 5);
        animator->SetInteger("CatcherCatchDetailType", 5);
        animator->SetTrigger("CatcherCatchReadyTrigger");
        Advance(0.5f);
        EXPECT_TRUE(In("DEFENDER.CATCHER.C_CATCH.CATCH_TYPE 5.HD_catch5"));
        animator->SetTrigger("CatcherCatchTrigger");
        Advance(catchEnd);
        EXPECT_TRUE(events.empty());
        // Taken before the flag is set, so an event in the very first frame afterwards still
        // passes the time check.
        const float endAt = Engine::Time::time();
        animator->SetBool("bCatcherCatchEnd", true);
        Advance(3.0f);
        // Both events are indexed next, so a wrong count has to stop the test here.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].first, "AttachBall2Hand");
        EXPECT_EQ(events[1].first, "CatcherReturn");
        EXPECT_GE(events[0].second, endAt);
        EXPECT_TRUE(In("DEFENDER.CATCHER.C_WAIT.HD_wait"));
    }
}

}  // namespace

}  // namespace CatcherControllerPlayTestLocal
