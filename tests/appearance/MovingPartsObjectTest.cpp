/*
 * Steps one loose part on the engine's clock and checks its way from Fall through Bounce to
 * Ground, and from Attach to Fall. DirectDetach or SetAttachTo starts the motion and each RunFrame
 * moves it on. RunToGround condenses the frames into phases with their highest points, which the
 * tests compare with the expected bounce heights. Start height and momentum are read from, or
 * forced into, the current state object through State().
 */
#include "appearance/MovingPartsObject.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace MovingPartsObjectTestLocal {

namespace {

// One loose part stepped frame by frame on the virtual clock, its states and heights recorded.
class MovingPartsObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        // A fixed seed makes any random draw repeat from run to run.
        Engine::Random::InitState(1234);
        go = Engine::GameObject::Create("HelmBounce");
        part = go->AddComponent<MovingPartsObject>();
        // The part is its own target, so its motion can be read from `go`.
        part->TargetObject = go;
    }
    void TearDown() override { Engine::Object::DestroyImmediate(go); }

    struct Phase {
        MovingPartsState state;
        float peak;  // the highest point reached in it
    };
    // Runs until the part lies on the ground; consecutive frames of one state make one phase.
    std::vector<Phase> RunToGround(int maxFrames = 3000) {
        std::vector<Phase> phases;
        // The frame limit keeps a part that never lands from hanging the test; the phase list then
        // simply ends early.
        for (int i = 0; i < maxFrames && part->stateKind() != MovingPartsState::Ground; ++i) {
            // Taken before the frame runs, so a frame that changes state still counts for the
            // state it began in. Ground therefore never shows up as a phase.
            const MovingPartsState before = part->stateKind();
            Engine::Application::RunFrame();
            const Engine::Vector3 p = go->transform()->position();
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            // A new phase starts from this frame's height and not from zero, so its peak is a
            // height the part really had.
            if (phases.empty() || phases.back().state != before) phases.push_back({before, p.y});
            phases.back().peak = std::max(phases.back().peak, p.y);
        }
        return phases;
    }
    static std::vector<MovingPartsState> States(const std::vector<Phase>& phases) {
        std::vector<MovingPartsState> s;
        for (const Phase& p : phases) s.push_back(p.state);
        return s;
    }

    Engine::GameObject* go = nullptr;
    MovingPartsObject* part = nullptr;
};

using S = MovingPartsState;

// From 1.2 the first bounce reaches a quarter, 0.3; the second half of that, 0.15; the third the
// whole of that, 0.15 again. Then the part stays down.
TEST_F(MovingPartsObjectTest, ADropBouncesAQuarterThenHalfThenWholeOfTheLastHeight) {
    part->DirectDetach(Engine::Vector3(0, 1.2f, 0), Engine::Vector3(0, 0, 1));
    const auto phases = RunToGround();
    ASSERT_EQ(States(phases), (std::vector<S>{S::Fall, S::Bounce, S::Fall, S::Bounce, S::Fall, S::Bounce, S::Fall}));
    EXPECT_NEAR(phases[1].peak, 0.3f, 0.01f);
    EXPECT_LE(phases[1].peak, 0.3f);
    EXPECT_NEAR(phases[3].peak, 0.15f, 0.01f);
    EXPECT_NEAR(phases[5].peak, 0.15f, 0.01f);
    // The count is already 1 during the first fall and goes up with each bounce, so three bounces
    // end at 4.
    EXPECT_EQ(part->BounceCount, 4);
    Engine::Application::RunFrames(3);
    EXPECT_EQ(part->stateKind(), S::Ground);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 0.1f);
}

TEST_F(MovingPartsObjectTest, AfterABounceThePartFallsStraightDownFromTheHeightReached) {
    part->DirectDetach(Engine::Vector3(0, 1.2f, 0), Engine::Vector3(0, 0, 2));
    // Fall with a count of 2 is the descent right after the first bounce.
    for (int i = 0; i < 3000 && !(part->stateKind() == S::Fall && part->BounceCount == 2); ++i)
        Engine::Application::RunFrame();
    ASSERT_EQ(part->stateKind(), S::Fall);
    const Engine::Vector3 top = go->transform()->position();
    // Each fall keeps its start height as the state's parameter. With zero momentum z must then
    // stand still while y sinks.
    EXPECT_FLOAT_EQ(part->State()->GetParameter(), top.y);
    EXPECT_EQ(part->State()->GetMomentum(), Engine::Vector3::zero);
    Engine::Application::RunFrames(5);
    EXPECT_FLOAT_EQ(go->transform()->position().z, top.z);
    EXPECT_LT(go->transform()->position().y, top.y);
}

TEST_F(MovingPartsObjectTest, ALowDropAndAnImpossibleOneLieStillAtOnce) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float height;
        Engine::Vector3 momentum;
        std::vector<S> states;
    };
    // A quarter of 0.35 is 0.0875, less than the 0.1 at which a part comes to rest, and no bounce
    // follows. A momentum that is not a number still gives the full run of phases, and RunToGround
    // checks that the position stays finite throughout.
    const Case cases[] = {
        {"low", 0.35f, Engine::Vector3(1, 0, 0), {S::Fall}},
        {"on the ground", 0.0f, Engine::Vector3(0, 0, 1), {S::Fall}},
        {"below it", -1.0f, Engine::Vector3(0, 0, 1), {S::Fall}},
        {"not a number", nan, Engine::Vector3(0, 0, 1), {S::Fall}},
        {"momentum not a number", 1.2f, Engine::Vector3(nan, 0, nan), {S::Fall, S::Bounce, S::Fall, S::Bounce, S::Fall, S::Bounce, S::Fall}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For the height that is not a number the part is placed at 1, and only the state's
        // parameter gets the bad value on the next line.
        part->DirectDetach(Engine::Vector3(0, std::isnan(c.height) ? 1.0f : c.height, 0), c.momentum);
        part->State()->SetParameter(c.height);
        EXPECT_EQ(States(RunToGround()), c.states);
        EXPECT_FLOAT_EQ(go->transform()->position().y, 0.1f);
    }
}

TEST_F(MovingPartsObjectTest, AnAttachedPartFollowsTheHandUntilItIsLetGo) {
    Engine::GameObject* hand = Engine::GameObject::Create("R_Hand_throw");
    hand->transform()->SetPosition(Engine::Vector3(1, 1.5f, 2));
    // Held for 0.4 seconds, then released with -0.5 as its momentum along z. The two single frames
    // below fall inside that time; the later half second runs past it.
    part->SetAttachTo(hand->transform(), 0.4f, -0.5f);
    Engine::Application::RunFrame();
    EXPECT_EQ(part->stateKind(), S::Attach);
    EXPECT_EQ(go->transform()->position(), Engine::Vector3(1, 1.5f, 2));
    hand->transform()->SetPosition(Engine::Vector3(1, 1.4f, 2.5f));
    Engine::Application::RunFrame();
    EXPECT_EQ(go->transform()->position(), Engine::Vector3(1, 1.4f, 2.5f));

    Engine::Application::RunFor(0.5);
    EXPECT_EQ(part->stateKind(), S::Fall);
    EXPECT_EQ(part->BounceCount, 1);
    EXPECT_EQ(part->State()->GetMomentum(), Engine::Vector3(0, 0, -0.5f));
    // The hand is not a child of `go`, so TearDown would leave it in the scene.
    Engine::Object::DestroyImmediate(hand);
}

}  // namespace

}  // namespace MovingPartsObjectTestLocal
