/*
 * Drives the camera authoring components through a live engine and checks what they leave on their
 * objects. Curve builds the control points that the spline tests share, and the mover test then
 * lets engine time run over such a curve. The two setting tests push a CameraData row or its DOF
 * part in with Import and read it back with Export, looking at the attached components in between.
 * Log captures pin down the exact warnings and errors of refused set-ups.
 */
#include "match/camera/BSpline.h"
#include "match/camera/CameraSetting.h"
#include "match/camera/DepthOfFieldSetting.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Camera.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace AuthoringTestLocal {

namespace {

using Engine::Vector3;

// An empty engine before and after each test, with a quiet console.
class AuthoringTest : public EngineTest::EngineFixture {
protected:
    // A curve along +z through n points 10 m apart.
    static Match::BSpline* Curve(int n) {
        // Points sit at height 2 with z = 0, 10, 20 and so on, so Curve(4) ends at (0, 2, 30).
        // With n = 0 the spline exists but has no points. Initialize is left to the caller, since
        // some tests expect it to fail.
        Engine::GameObject* go = Engine::GameObject::Create("curve");
        auto* spline = go->AddComponent<Match::BSpline>();
        for (int i = 0; i < n; ++i) {
            Engine::GameObject* p = Engine::GameObject::Create("p" + std::to_string(i));
            p->transform()->SetPosition({0, 2, 10.0f * static_cast<float>(i)});
            // Push order is the order of travel along the curve.
            spline->m_controlPoints.push_back(p->AddComponent<Match::BSplineControlPoint>());
        }
        return spline;
    }
};

TEST_F(AuthoringTest, SplineNeedsFourPoints) {
    Engine::LogCapture log;
    Match::BSpline* none = Curve(0);
    Match::BSpline* three = Curve(3);
    EXPECT_FALSE(none->Initialize());
    EXPECT_FALSE(three->Initialize());
    // A spline whose Initialize failed can still be asked for a position and answers zero. The
    // exact message list below also shows that this call adds no further warning.
    EXPECT_EQ(three->FindPosition(0.5f), Vector3::zero);
    // The two refusals are told apart: an empty list gets its own message, and one to three points
    // would be reported by length. The order follows the Initialize calls above.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              (std::vector<std::string>{"BSpline, No Control Point...", "BSpline, Control Point Length <= 3"}));
    Match::BSpline* four = Curve(4);
    ASSERT_TRUE(four->Initialize());
    // Parameter 0 gives the first control point and 1 the last, so the curve reaches its ends and
    // does not stop short at the inner points.
    EXPECT_EQ(four->FindPosition(0.0f), Vector3(0, 2, 0));
    EXPECT_EQ(four->FindPosition(1.0f), Vector3(0, 2, 30));
}

TEST_F(AuthoringTest, MoverLoopsOrHoldsAtTheEnd) {
    Match::BSpline* spline = Curve(4);
    ASSERT_TRUE(spline->Initialize());
    Engine::GameObject* target = Engine::GameObject::Create("target");
    // The target stands 20 m to the side of the curve's middle, so the direction from camera to
    // target changes clearly as the camera travels.
    target->transform()->SetPosition({20, 0, 15});
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop);
        // Each pass gets a new camera object and mover, so nothing carries over from the looping
        // run, while the spline and target are shared.
        Engine::GameObject* camObject = Engine::GameObject::Create("cam");
        auto* mover = camObject->AddComponent<Match::BSplineMover>();
        mover->m_CameraTarget = target;
        mover->m_MoveSpline = spline;
        mover->m_RenderCamera = camObject->AddComponent<Engine::Camera>();
        mover->fMoveTime = 4.0f;
        mover->bLoop = loop;
        // Activation comes last, once the target, spline, camera, time and loop flag it works with
        // are set.
        mover->SetActive();
        // 3.9 of the 4 seconds puts the camera near the end at z = 30. The next 0.3 s carry it to
        // 4.2, which is 0.2 s past the end and shows whether it wraps or holds.
        Engine::Application::RunFor(3.9);
        const Vector3 late = camObject->transform()->position();
        EXPECT_GT(late.z, 25.0f);
        Engine::Application::RunFor(0.3);
        const Vector3 after = camObject->transform()->position();
        if (loop) {
            EXPECT_LT(after.z, 5.0f);  // started over
            EXPECT_FALSE(mover->bComplete);
        } else {
            Engine::Application::RunFor(0.3);
            EXPECT_EQ(camObject->transform()->position(), after);  // held at the curve's last point
            EXPECT_GE(after.z, late.z);
            EXPECT_TRUE(mover->bComplete);
        }
        // The position in "after" is still the current one in both branches: the looping pass has
        // not advanced since, and the holding pass has just proved it unchanged. A dot product
        // near 1 between unit vectors means the camera faces the target.
        const Vector3 look = (target->transform()->position() - after).normalized();
        EXPECT_NEAR(Vector3::Dot(camObject->transform()->forward(), look), 1.0f, 1e-4f);
        // The engine keeps running in the next pass with this object still in it, so this mover is
        // switched off first.
        mover->bActive = false;
    }
}

TEST_F(AuthoringTest, CameraSettingRoundTripsARow) {
    Engine::GameObject* go = Engine::GameObject::Create("authoring");
    auto* setting = go->AddComponent<Match::CameraSetting>();
    CameraData row;
    row.no = 3;
    row.type = CameraType::Batter_View_02;
    row.action = CameraActionType::TraceTarget;
    row.position = {1, 2, 3};
    row.rotation = {10, 20, 0};
    row.fov = 33;
    row.near = 0.5f;
    row.far = 300;
    row.offset = {0, 1, 0};
    row.damping = 4;
    row.shadowDistance = 60;
    setting->Import(row);
    EXPECT_TRUE(setting->isValid());
    const CameraData back = setting->Export();
    EXPECT_EQ(back.no, 3);
    EXPECT_EQ(back.type, CameraType::Batter_View_02);
    EXPECT_EQ(back.position, Vector3(1, 2, 3));
    // Angles are compared with a tolerance, while the position has to come back exactly.
    EXPECT_NEAR(back.rotation.x, 10, 1e-3f);
    EXPECT_NEAR(back.rotation.y, 20, 1e-3f);
    EXPECT_FLOAT_EQ(back.fov, 33);
    EXPECT_FLOAT_EQ(back.far, 300);
    EXPECT_FLOAT_EQ(back.shadowDistance, 60);
    // The row was imported without depth of field and the object has no DepthOfFieldSetting, so
    // the exported row has none either.
    EXPECT_FALSE(back.dof.has_value());

    // The clip object and the clip name in the row are set separately and have to agree on "Pan"
    // for Replay to play it.
    setting->animClipObject = std::make_shared<Engine::AnimationClip>("Pan", 2.0f);
    setting->cameraValue.animationClip = "Pan";
    setting->Replay(true);
    // The test adds no Animation itself, yet finds one on the setting's own object after Replay.
    EXPECT_TRUE(go->GetComponent<Engine::Animation>()->IsPlaying("Pan"));
    setting->Replay(false);
    EXPECT_FALSE(go->GetComponent<Engine::Animation>()->isPlaying());
}

TEST_F(AuthoringTest, DofSettingImportsExportsAndDrivesTheEffect) {
    Engine::GameObject* go = Engine::GameObject::Create("volume");
    auto* volume = go->AddComponent<Engine::PostProcessVolume>();
    Engine::DepthOfField& effect = Engine::AddDepthOfField(*volume);
    auto* setting = go->AddComponent<Match::DepthOfFieldSetting>();
    // The values after the empty position are distance 8, aperture 2 and focal length 70. Import
    // writes straight through to the effect on the same object's volume.
    setting->Import(CameraData::DOF{CameraData::DOF::FocusType::Distance, {}, 8, 2, 70});
    EXPECT_TRUE(effect.active);
    EXPECT_FLOAT_EQ(effect.focusDistance, 8);
    EXPECT_FLOAT_EQ(effect.aperture, 2);
    ASSERT_TRUE(setting->Export().has_value());
    EXPECT_FLOAT_EQ(setting->Export()->focalLength, 70);
    // An empty optional means no depth of field: it switches the effect off, and Export then
    // answers empty too instead of returning the earlier values.
    setting->Import(std::nullopt);
    EXPECT_FALSE(effect.active);
    EXPECT_FALSE(setting->Export().has_value());
    // Reset puts distance 5 and aperture 5.6 on the effect in place of the imported 8 and 2.
    setting->Reset();
    EXPECT_FLOAT_EQ(effect.focusDistance, 5);
    EXPECT_FLOAT_EQ(effect.aperture, 5.6f);

    Engine::LogCapture log;
    // This object has a volume but no effect in it. SetDOF then reports one error that names the
    // object.
    Engine::GameObject* bare = Engine::GameObject::Create("bare");
    bare->AddComponent<Engine::PostProcessVolume>();
    bare->AddComponent<Match::DepthOfFieldSetting>()->SetDOF(true);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[DOF] bare : Depth Of Field settings not found."}));
}

}  // namespace

}  // namespace AuthoringTestLocal
