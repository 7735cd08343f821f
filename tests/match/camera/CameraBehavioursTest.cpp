/*
 * Checks where each special match shot aims and moves the camera. SetUp loads one row per shot and
 * initializes the camera, then a test fills the defense, ball, link or target state and calls
 * ActiveCamera. Activation plans the glides held by the SmoothMove, SmoothNear, SmoothFov and
 * SmoothPositionLook components, and FixedUpdate afterwards re-aims the shot from the current
 * state. While a look glide runs the tests read its target; after Stop they read the camera's own
 * direction.
 */
#include "match/camera/ACamera.h"

#include "engine/object/Transform.h"
#include "match/camera/SmoothFov.h"
#include "match/camera/SmoothMove.h"
#include "match/camera/SmoothNear.h"
#include "match/camera/SmoothPositionLook.h"
#include "tests/match/camera/CameraTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace CameraBehavioursTestLocal {

namespace {

using CameraTest::Shot;
using Engine::Vector3;
namespace M = Vesk::Mechanism;

// Each behaviour's shot at (0, 5, -10), so a look shows as the camera's forward direction.
class CameraBehavioursTest : public CameraTest::CameraFixture {
protected:
    // The base SetUp clears the table, so the rows are loaded after it. Both the rows and the
    // camera object are there before Initialize is called.
    void SetUp() override {
        CameraFixture::SetUp();
        std::vector<Shot> shots;
        const std::pair<const char*, const char*> rows[] = {
            {"TraceHit", "TraceCamera_01"},  {"TraceHomerun", "TraceCamera_02"}, {"BatterLink", "TraceCamera_03"},
            {"WildPitch", "TraceCamera_04"}, {"StealDefense", "TraceCamera_05"}, {"NotOut", "NotOut"}};
        int no = 1;
        // Every row has its own type, so ActiveCamera has exactly one row to choose for each shot.
        // Numbers run from 1 to 6.
        for (const auto& [action, type] : rows) {
            Shot s;
            s.no = no;
            s.type = type;
            s.action = action;
            s.position = {0, 5, -10};
            shots.push_back(s);
            ++no;
        }
        LoadShots(shots);
        MakeCameraObject();
        Cam().Initialize(Links());
    }
    // The camera looks from where it is toward p.
    void ExpectLooksAt(Vector3 p) {
        // Only directions are compared, so any point on the same ray would pass, and p must differ
        // from the camera's position to give a direction at all.
        Engine::Transform* t = Cam().goCamera()->transform();
        const Vector3 want = (p - t->position()).normalized();
        const Vector3 got = t->forward();
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.y, want.y, 1e-4f);
        EXPECT_NEAR(got.z, want.z, 1e-4f);
    }
    static void ExpectNear(Vector3 got, Vector3 want) {
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.y, want.y, 1e-4f);
        EXPECT_NEAR(got.z, want.z, 1e-4f);
    }
};

// The constants that make the batted-ball flight readable.
const std::vector<float> HitConstants = {20,  120, 10, 20, 2,   4,  -10, -20, 1,   1.5f,
                                         0.1f, 1,  2,  0.2f, 30, 10, 1,   1,   0.3f};

TEST_F(CameraBehavioursTest, TraceHitPlansTheFlightFromTheImpact) {
    LoadHitConstants(HitConstants);
    // The impact is set before activation because the flight is planned from it there. Its second
    // value, 0.4, is the time that the move duration is worked out from.
    defense->impact = M::IDefenseManager::Impact{{30, 0, 40}, 0.4f};
    Cam().goCamera()->GetComponent<Engine::Camera>()->SetFieldOfView(30.0f);
    Cam().ActiveCamera(CameraType::TraceCamera_01, false, nullptr);
    // d = 50, s = 0.3
    Match::SmoothMove* move = Cam().camMove();
    // The impact is 50 m out, so s = (50 - 20) / (120 - 20) = 0.3. Then x = 10 + 10 x 0.3 = 13, y
    // = 2 + 2 x 0.3 = 2.6 and z = -10 - 10 x 0.3 = -13. The ball lands at positive x, so x changes
    // sign and the camera goes to the other side.
    ExpectNear(move->target, {-13.0f, 2.6f, -13.0f});
    EXPECT_FLOAT_EQ(move->delay, 0.1f);
    EXPECT_FLOAT_EQ(move->duration, 1.5f);  // max(0.4 x 1, 1.5)
    Match::SmoothNear* nearPlane = Cam().camSmoothNear();
    EXPECT_FLOAT_EQ(nearPlane->orig, 5.0f);
    EXPECT_FLOAT_EQ(nearPlane->target, 7.0f);
    EXPECT_FLOAT_EQ(nearPlane->duration, 0.5f);
    Match::SmoothFov* fov = Cam().camSmoothFov();
    EXPECT_FLOAT_EQ(fov->orig, 30.0f);
    // The same factor gives the lens: 30 + (10 - 30) x 0.3 = 24.
    EXPECT_FLOAT_EQ(fov->target, 24.0f);
    EXPECT_FLOAT_EQ(fov->delay, 0.3f);
    EXPECT_FLOAT_EQ(fov->duration, 1.0f);
    Match::SmoothPositionLook* look = Cam().camPosLook();
    ExpectNear(look->orig, {0, 1, 3});
    ExpectNear(look->target, {30, 0, 40});
    EXPECT_FLOAT_EQ(look->delay, 0.2f);
    EXPECT_FLOAT_EQ(look->duration, 2.0f);
    // The camera already faces the start of the look glide on activation, before the 0.2 s delay
    // has passed or any update has run.
    ExpectLooksAt({0, 1, 3});
}

TEST_F(CameraBehavioursTest, TraceHitDistanceFactorClampsAndSurvivesAZeroRange) {
    struct Case {
        Vector3 impact;
        float lerpMax;
        float moveX;
    };
    // The raw factors are (150 - 20) / 100 = 1.3, cut to 1, and (10 - 20) / 100 = -0.1, raised to
    // 0. In the last case both ends of the range are 20, so the division has no usable divisor and
    // the factor is 0. The x offset runs from 10 to 20 and stays positive in all three, as no
    // impact has a positive x.
    const Case cases[] = {
        {{0, 0, 150}, 120, 20},   // s clamps to 1
        {{-10, 0, 0}, 120, 10},   // below the range: s 0, and a left-side ball keeps x
        {{0, 0, 50}, 20, 10},     // zero range: s 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.impact.z);
        std::vector<float> constants = HitConstants;
        // Slot 1 is the far end of the distance range; slot 0, the near end, stays at 20.
        constants[1] = c.lerpMax;
        LoadHitConstants(constants);
        defense->impact = M::IDefenseManager::Impact{c.impact, 0.4f};
        Cam().ActiveCamera(CameraType::TraceCamera_01, false, nullptr);
        EXPECT_NEAR(Cam().camMove()->target.x, c.moveX, 1e-4f);
        // Going through None lets the next case enter the shot afresh instead of asking for the
        // one already running.
        Cam().ActiveCamera(CameraType::None, false, nullptr);
    }
}

TEST_F(CameraBehavioursTest, TraceHitFollowsTheBattedBallThenLooksLow) {
    LoadHitConstants(HitConstants);
    Cam().ActiveCamera(CameraType::TraceCamera_01, false, nullptr);
    ball->type = 2;  // batted
    defense->cameraBall = {5, 0, 30};
    Cam().FixedUpdate();
    // With the look glide still running, the update moves the glide's end to the ball and replaces
    // the ball's height by 0.9.
    ExpectNear(Cam().camPosLook()->target, {5, 0.9f, 30});

    ball->type = 3;
    Engine::GameObject* target = Engine::GameObject::Create("glove");
    target->transform()->SetPosition({-8, 3, 20});
    Cam().SetTarget(target);
    // Ending the glide makes the next update turn the camera itself. With ball type 3 it follows
    // the target, again at height 0.9 and not at the glove's 3.
    Cam().camPosLook()->Stop();
    Cam().FixedUpdate();
    ExpectLooksAt({-8, 0.9f, 20});

    // A home run overrides the target set above: the camera now looks at the impact point, at
    // height 0.9 instead of 4.
    M::Instance::INFO_CONTAINER()->SetHitResult(M::HitResult::Homerun);
    defense->impact = M::IDefenseManager::Impact{{0, 4, 110}, 3.0f};
    Cam().FixedUpdate();
    ExpectLooksAt({0, 0.9f, 110});
}

TEST_F(CameraBehavioursTest, HomerunLooksAtItsTarget) {
    Engine::GameObject* target = Engine::GameObject::Create("batter");
    target->transform()->SetPosition({2, 1, 5});
    Cam().ActiveCamera(CameraType::TraceCamera_02, false, target);
    // The target moves after activation, so the check fails if its position was only read once.
    // Its own height of 1 is kept here, unlike the shots that look at 0.9.
    target->transform()->SetPosition({3, 1, 6});
    Cam().FixedUpdate();
    ExpectLooksAt({3, 1, 6});
}

TEST_F(CameraBehavioursTest, BatterLinkWithoutABatterLeavesTheCamera) {
    // A target alone is not enough for this shot: with no batter in play no move starts and the
    // row's position stands.
    Cam().ActiveCamera(CameraType::TraceCamera_03, false, Engine::GameObject::Create("target"));
    Cam().FixedUpdate();
    EXPECT_FALSE(Cam().camMove()->isRunning());
    EXPECT_EQ(Cam().goCamera()->transform()->position(), Vector3(0, 5, -10));
}

TEST_F(CameraBehavioursTest, BatterLinkKeepsFiveMetresBehindTheBatter) {
    Engine::GameObject* model = Model("batter");
    // The neck hangs below the model through Root_Dummy under these exact node names, and the
    // expected position is measured from it.
    Engine::GameObject* root = Engine::GameObject::Create("Root_Dummy");
    root->transform()->SetParent(model->transform());
    Engine::GameObject* neck = Engine::GameObject::Create("Bip001 Neck");
    neck->transform()->SetParent(root->transform());
    neck->transform()->SetLocalPosition({0, 1.5f, 0});
    ASSERT_NE(Player(10, M::E_PLAYER_POSITION::ePP_BATTER, model), nullptr);
    Engine::GameObject* target = Engine::GameObject::Create("pitcher");
    target->transform()->SetPosition({0, 0, 10});
    Cam().ActiveCamera(CameraType::TraceCamera_03, false, target);
    Cam().FixedUpdate();
    const Vector3 n = neck->transform()->position();  // wherever the mechanism placed the batter
    // The unit vector points from the target to the neck and includes the height difference, so
    // the horizontal gap is a little under 5 m. For a neck at (0, 1.5, 0) it is about (0, 0.148,
    // -0.989), which puts the camera at z = -4.94. The height stays 1.5 and does not rise along
    // the line.
    const Vector3 u = (n - Vector3(0, 0, 10)).normalized();
    ExpectNear(Cam().camMove()->target, {n.x + 5 * u.x, 1.5f, n.z + 5 * u.z});
    EXPECT_FLOAT_EQ(Cam().camMove()->duration, 0.1f);
    EXPECT_FLOAT_EQ(Cam().camMove()->delay, 0.0f);
}

TEST_F(CameraBehavioursTest, WildPitchGlidesToTheLooseBallAndTracksIt) {
    defense->impact = M::IDefenseManager::Impact{{1, 0, -2}, 0.5f};
    defense->loosePlan = M::IDefenseManager::CatchPlan{{4, 0, -3}, 1.0f, 1.2f};
    Cam().ActiveCamera(CameraType::TraceCamera_04, false, nullptr);
    Match::SmoothPositionLook* look = Cam().camPosLook();
    ExpectNear(look->orig, {0, 2, 3});
    // The glide ends at the planned catch point raised to height 2. Its duration of 1 agrees with
    // the first time in the plan, not with the plan's 1.2 or the impact's 0.5.
    ExpectNear(look->target, {4, 2, -3});
    EXPECT_FLOAT_EQ(look->duration, 1.0f);
    EXPECT_FLOAT_EQ(look->delay, 0.0f);

    look->Stop();
    defense->cameraBall = {6, 0, -1};
    // Links can be swapped after Initialize, and the next FixedUpdate goes by the new answer.
    Cam().links().loseBallPlayDone = [] { return false; };
    Cam().FixedUpdate();
    ExpectLooksAt({6, 2, -1});  // the catch is planned and not yet played
    Cam().links().loseBallPlayDone = [] { return true; };
    Cam().FixedUpdate();
    ExpectLooksAt({0, 2, 0});  // the target's point: no target, the origin
}

TEST_F(CameraBehavioursTest, StealDefenseLooksLowAtTheTarget) {
    const Vector3 before = Cam().goCamera()->transform()->forward();
    Cam().ActiveCamera(CameraType::TraceCamera_05, false, nullptr);
    EXPECT_EQ(Cam().goCamera()->transform()->forward(), before);  // no target: no turn
    Cam().ActiveCamera(CameraType::None, false, nullptr);
    Engine::GameObject* runner = Engine::GameObject::Create("runner");
    runner->transform()->SetPosition({19, 2, 19});
    Cam().ActiveCamera(CameraType::TraceCamera_05, false, runner);
    // With a target the shot turns on activation, without waiting for an update, and uses 0.9 in
    // place of the runner's height of 2.
    ExpectLooksAt({19, 0.9f, 19});
}

TEST_F(CameraBehavioursTest, NotOutFramesTheCloseCallAndFollowsTheBall) {
    Cam().ActiveCamera(CameraType::NotOut, false, nullptr);
    EXPECT_EQ(Cam().actionType(), CameraActionType::NotOut);
    Match::SmoothPositionLook* look = Cam().camPosLook();
    ExpectNear(look->orig, {0, 1, 1});
    ExpectNear(look->target, {0, 2, 10});
    EXPECT_FLOAT_EQ(look->duration, 2.0f);
    ExpectNear(Cam().camMove()->target, {0, 15, -15});
    EXPECT_FLOAT_EQ(Cam().camMove()->delay, 0.5f);
    EXPECT_FLOAT_EQ(Cam().camSmoothFov()->orig, 30.0f);  // the row's lens, set before the glide starts
    EXPECT_FLOAT_EQ(Cam().camSmoothFov()->target, 25.0f);

    struct Case {
        int ballType;
        bool held;
        Vector3 expected;
    };
    defense->cameraBall = {1, 0, 2};
    Cam().links().ballPosition = [] { return Vector3(3, 0.5f, 4); };
    // Type 5 follows the defense's camera ball even though somebody holds the ball. Type 3 follows
    // the holder's foot step, or the ball position link when nobody holds it. All three points are
    // looked at from height 0.9.
    const Case cases[] = {{5, true, {1, 0.9f, 2}}, {3, true, {7, 0.9f, 8}}, {3, false, {3, 0.9f, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ballType);
        ball->type = c.ballType;
        // The return type is spelled out because the two returns differ in type, which a lambda
        // could not deduce.
        Cam().links().ballHolderFootStep = [held = c.held]() -> std::optional<Vector3> {
            if (!held) return std::nullopt;
            return Vector3(7, 0, 8);
        };
        Cam().FixedUpdate();
        ExpectNear(look->target, c.expected);
    }
    look->Stop();
    Cam().FixedUpdate();
    // The state of the last case is still in place, type 3 with no holder, so the expected point
    // is the ball position at height 0.9.
    ExpectLooksAt({3, 0.9f, 4});  // once the glide is over the camera looks at once
}

}  // namespace

}  // namespace CameraBehavioursTestLocal
