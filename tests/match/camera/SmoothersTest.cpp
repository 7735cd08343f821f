/*
 * Checks the camera components that glide a value over time: field of view, near plane, position,
 * look direction and rotation, along with the two that follow a target. A glide is started by Set
 * with its end value, a delay and a duration, and each FixedUpdate moves it on; when the time is
 * up the value is put on its end and the glide stops. Many tests call FixedUpdate themselves to
 * count exact steps, while those for the target followers run whole engine frames. A paused match
 * or a zero duration leaves the value alone.
 */
#include "match/camera/SmoothEaser.h"
#include "match/camera/SmoothFollower.h"
#include "match/camera/SmoothFov.h"
#include "match/camera/SmoothMove.h"
#include "match/camera/SmoothNear.h"
#include "match/camera/SmoothPositionLook.h"
#include "match/camera/SmoothRotate.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Camera.h"
#include "match/camera/GameCamera.h"

#include <gtest/gtest.h>

namespace SmoothersTestLocal {

namespace {

using Engine::Vector3;

class SmoothersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        go = Engine::GameObject::Create("cam");
        camera = go->AddComponent<Engine::Camera>();
    }
    void TearDown() override {
        // One test sets the shared camera up with links that refer to its local variables, so the
        // camera is destroyed here before the objects go.
        Match::GameCamera::Inst().Destroy();
        Engine::Application::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }
    template <class T>
    static void Steps(T* easer, int n) {
        for (int i = 0; i < n; ++i) easer->FixedUpdate();
    }

    Engine::GameObject* go = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_F(SmoothersTest, EasingCurveIsAnArctangent) {
    struct Case {
        float t;
        float k;
    };
    // The curve is symmetric about 0.5, so values at t and 1 - t add up to 1. It misses its ends
    // slightly: at t = 1 a change from 20 to 13 would give 12.987, which is why a glide has to set
    // its end value itself.
    const Case cases[] = {{0.0f, -0.0019f}, {0.1f, 0.0507f}, {0.25f, 0.1671f}, {0.5f, 0.5f},
                          {0.75f, 0.8329f}, {0.9f, 0.9493f},  {1.0f, 1.0019f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(Match::CameraEase(c.t), c.k, 1e-4f);
    }
}

TEST_F(SmoothersTest, FovEasesFromThePresentValueAndEndsExactly) {
    camera->SetFieldOfView(20.0f);
    auto* fov = go->AddComponent<Match::SmoothFov>();
    // A start of -1 stands for the present value, here 20, so half-way is (20 + 13) / 2 = 16.5.
    fov->Set(-1.0f, 13.0f, 0.0f, 1.0f);
    Steps(fov, 25);
    EXPECT_NEAR(camera->fieldOfView(), 16.5f, 1e-3f);
    Steps(fov, 26);  // one step past 1 s, whichever way the float sum of the steps rounds
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 13.0f);
    EXPECT_FALSE(fov->isRunning());
    EXPECT_FLOAT_EQ(fov->playbackTime, 0.0f);
}

TEST_F(SmoothersTest, DelayHoldsTheValueThenTheGlideRuns) {
    auto* nearPlane = go->AddComponent<Match::SmoothNear>();
    camera->SetNearClipPlane(0.3f);
    nearPlane->Set(5.0f, 7.0f, 0.5f, 1.0f);
    // 0.48 s is still inside the delay: the value stays at 0.3 and does not jump to the start
    // value 5 yet.
    Steps(nearPlane, 24);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.3f);
    Steps(nearPlane, 50);  // 1.48 s
    EXPECT_TRUE(nearPlane->isRunning());
    EXPECT_LT(camera->nearClipPlane(), 7.0f);
    Steps(nearPlane, 2);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 7.0f);
    EXPECT_FALSE(nearPlane->isRunning());
}

TEST_F(SmoothersTest, ZeroDurationStopAndPauseKeepTheValue) {
    auto* fov = go->AddComponent<Match::SmoothFov>();
    camera->SetFieldOfView(30.0f);
    fov->Set(10.0f, 50.0f, 0.0f, 0.0f);
    Steps(fov, 5);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 30.0f);

    fov->Set(10.0f, 50.0f, 0.0f, 1.0f);
    // The smoothers hold still while the match the camera is set up for is paused.
    bool paused = true;
    go->SetName("BatterCamera");
    Match::GameCamera::Links links;
    links.match.isPaused = [&] { return paused; };
    Match::GameCamera::Inst().Initialize(std::move(links));
    Steps(fov, 5);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 30.0f);
    EXPECT_FLOAT_EQ(fov->playbackTime, 0.0f);
    paused = false;
    Steps(fov, 1);
    EXPECT_NE(camera->fieldOfView(), 30.0f);
    fov->Stop();
    const float stopped = camera->fieldOfView();
    Steps(fov, 5);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), stopped);
}

// In the engine's fixed steps: an ended glide is left out of them, and a glide set again later
// is stepped again.
TEST_F(SmoothersTest, AGlideSetAgainAfterTheLastOneEndedRunsInTheFixedSteps) {
    camera->SetFieldOfView(20.0f);
    auto* fov = go->AddComponent<Match::SmoothFov>();
    fov->Set(-1.0f, 13.0f, 0.0f, 0.5f);
    Engine::Application::RunFrames(60);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 13.0f);
    EXPECT_FALSE(fov->isRunning());
    Engine::Application::RunFrames(30);
    fov->Set(-1.0f, 25.0f, 0.0f, 0.5f);
    Engine::Application::RunFrames(60);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 25.0f);
}

TEST_F(SmoothersTest, MoveRestartsFromWhereTheFirstGlideGot) {
    auto* move = go->AddComponent<Match::SmoothMove>();
    move->Set({10, 0, 0}, 0.0f, 1.0f);
    Steps(move, 25);
    const Vector3 halfway = go->transform()->position();
    EXPECT_NEAR(halfway.x, 5.0f, 1e-3f);
    // The first glide is dropped half-way; the new one takes the present position as its start, so
    // nothing jumps.
    move->Set({0, 0, 10}, 0.0f, 1.0f);
    EXPECT_EQ(move->orig, halfway);
    Steps(move, 50);
    EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 10));
}

TEST_F(SmoothersTest, PositionLookAndRotateEndOnTheirTargets) {
    auto* look = go->AddComponent<Match::SmoothPositionLook>();
    look->Set({0, 0, 10}, {10, 0, 0}, 0.0f, 0.5f);
    Steps(look, 25);
    const Vector3 f = go->transform()->forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-4f);
    EXPECT_NEAR(f.z, 0.0f, 1e-4f);

    // A separate object, because the look component on the camera object writes the same rotation.
    Engine::GameObject* other = Engine::GameObject::Create("rig");
    auto* rotate = other->AddComponent<Match::SmoothRotate>();
    const auto to = Engine::Quaternion::Euler(0, 90, 0);
    rotate->Set(Engine::Quaternion::identity, to, 0.0f, 0.5f);
    Steps(rotate, 25);
    EXPECT_EQ(other->transform()->rotation(), to);
}

TEST_F(SmoothersTest, LookAtTurnsByDampingOrSnaps) {
    Engine::GameObject* target = Engine::GameObject::Create("target");
    target->transform()->SetPosition({10, 0, 0});
    auto* look = go->AddComponent<Match::SmoothLookAt>();
    look->SetTarget(target);
    // The damping scales the turn, so zero means no turn at all rather than a snap.
    look->SetDamping(0.0f);
    Engine::Application::RunFrames(3);
    EXPECT_EQ(go->transform()->rotation(), Engine::Quaternion::identity);

    look->SetDamping(3.0f);
    Engine::Application::RunFrame();
    // The share of the remaining angle turned in one frame. A frame of 0.02 s would turn 0.06 of
    // 90 degrees, which is 5.4.
    const float step = Engine::Time::deltaTime() * 3.0f;
    EXPECT_NEAR(Engine::Quaternion::Angle(Engine::Quaternion::identity, go->transform()->rotation()), 90.0f * step,
                0.01f);

    look->smooth = false;
    look->SetOffset({0, 0, 10});  // looks at (10, 0, 10)
    Engine::Application::RunFrame();
    EXPECT_EQ(go->transform()->rotation(), Engine::Quaternion::Euler(0, 45, 0));
}

TEST_F(SmoothersTest, ZoomInCountsOnlyHorizontalDistance) {
    Engine::GameObject* target = Engine::GameObject::Create("target");
    auto* zoom = go->AddComponent<Match::SmoothZoomIn>();
    zoom->SetTarget(target);
    struct Case {
        Vector3 at;
        float fov;
    };
    // The first three fit 50 less 0.8 per unit of distance; 80 units would give -14 and ends at
    // 10. The height of 30 is ignored: counted in, the distance would be about 31.6 and the view
    // about 24.7 instead of 42.
    const Case cases[] = {{{0, 0, 0}, 50}, {{10, 30, 0}, 42}, {{0, 0, 25}, 30}, {{0, 0, 80}, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fov);
        target->transform()->SetPosition(c.at);
        Engine::Application::RunFrame();
        EXPECT_NEAR(camera->fieldOfView(), c.fov, 1e-3f);
    }
}

}  // namespace

}  // namespace SmoothersTestLocal
