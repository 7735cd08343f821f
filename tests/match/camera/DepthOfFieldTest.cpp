/*
 * Checks how a camera row's depth-of-field record is turned into the settings of the effect on a
 * post-process volume. The fixture builds a camera with a child volume whose effect starts
 * switched off; the tests then mostly get the setter from Setup and hand rows to Apply. What Apply
 * did is read back from the effect itself: whether it is active, its lens values and its focus
 * distance. Two tests also run an engine frame after Apply, to see which focus types follow later
 * movement.
 */
#include "match/camera/DepthOfFieldSetter.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Camera.h"

#include <gtest/gtest.h>

namespace DepthOfFieldTestLocal {

namespace {

using Engine::Vector3;
using FocusType = CameraData::DOF::FocusType;

// A camera at the origin looking along +z with a volume under it.
class DepthOfFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        camObject = Engine::GameObject::Create("BatterCamera");
        camera = camObject->AddComponent<Engine::Camera>();
        volumeObject = Engine::GameObject::Create("Volume");
        volumeObject->transform()->SetParent(camObject->transform());
        volume = volumeObject->AddComponent<Engine::PostProcessVolume>();
        effect = &Engine::AddDepthOfField(*volume);
        // Starts switched off, so an active effect in a test can only come from Apply.
        effect->active = false;
    }
    void TearDown() override {
        Engine::Application::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }
    static CameraData Row(FocusType type, Vector3 position = {}, float distance = 7.0f) {
        CameraData row;
        row.type = CameraType::GameStart;
        row.dof = CameraData::DOF{type, position, distance, 2.8f, 85.0f};
        return row;
    }

    Engine::GameObject* camObject = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::GameObject* volumeObject = nullptr;
    Engine::PostProcessVolume* volume = nullptr;
    Engine::DepthOfField* effect = nullptr;
};

TEST_F(DepthOfFieldTest, SetupFindsTheFirstVolumeWithSettings) {
    Engine::LogCapture log;
    Engine::GameObject* bare = Engine::GameObject::Create("Empty");
    // This volume has no depth of field added, so Setup has to return null for it and log one
    // error.
    bare->AddComponent<Engine::PostProcessVolume>();
    EXPECT_EQ(Match::DepthOfFieldSetter::Setup(camera, bare), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{"[DOF] Depth Of Field object not found."}));

    volumeObject->SetActive(false);  // inactive volumes count
    Match::DepthOfFieldSetter* setter = Match::DepthOfFieldSetter::Setup(camera, camObject);
    ASSERT_NE(setter, nullptr);
    EXPECT_EQ(setter->gameObject(), volumeObject);
    EXPECT_EQ(setter->cam(), camera);
    EXPECT_EQ(setter->dof(), effect);
    EXPECT_EQ(Match::DepthOfFieldSetter::Setup(camera, camObject), setter);  // not added twice
}

TEST_F(DepthOfFieldTest, FocusDistanceIsTheDepthAlongTheView) {
    struct Case {
        Vector3 point;
        float distance;
    };
    // The camera looks along +z from the origin, so the depth is just z. The point (5, 0, 10) is
    // about 11.2 away in a straight line but has depth 10, and a point behind the camera gives a
    // negative depth that is not clamped.
    const Case cases[] = {{{0, 0, 10}, 10}, {{5, 0, 10}, 10}, {{0, 3, -4}, -4}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Match::FocusDistanceAlongView(*camera, c.point), c.distance);
}

TEST_F(DepthOfFieldTest, ShotsSwitchTheEffectOnAndOff) {
    Match::DepthOfFieldSetter* setter = Match::DepthOfFieldSetter::Setup(camera, camObject);
    const CameraData withRecord = Row(FocusType::Position, {5, 0, 10});
    setter->Apply(&withRecord, nullptr);
    EXPECT_TRUE(effect->active);
    EXPECT_FLOAT_EQ(effect->aperture, 2.8f);
    EXPECT_FLOAT_EQ(effect->focalLength, 85.0f);
    EXPECT_FLOAT_EQ(effect->focusDistance, 10.0f);

    // No focus record is filled in here, which must switch the effect off just as a null row does
    // below.
    CameraData without;
    without.type = CameraType::GameEnd;
    setter->Apply(&without, nullptr);
    EXPECT_FALSE(effect->active);
    setter->Apply(&withRecord, nullptr);
    EXPECT_TRUE(effect->active);
    setter->Apply(nullptr, nullptr);
    EXPECT_FALSE(effect->active);
}

TEST_F(DepthOfFieldTest, ObjectFocusNeedsATargetAndFollowsIt) {
    Match::DepthOfFieldSetter* setter = Match::DepthOfFieldSetter::Setup(camera, camObject);
    const CameraData row = Row(FocusType::Object);
    setter->Apply(&row, nullptr);
    EXPECT_FALSE(effect->active);
    Engine::GameObject* target = Engine::GameObject::Create("batter");
    target->transform()->SetPosition({1, 1, 12});
    setter->Apply(&row, target);
    EXPECT_TRUE(effect->active);
    EXPECT_FLOAT_EQ(effect->focusDistance, 12.0f);
    // Moved after Apply, so the new depth of 20 can only come from the setter's own work in the
    // frame.
    target->transform()->SetPosition({1, 1, 20});
    Engine::Application::RunFrame();
    EXPECT_FLOAT_EQ(effect->focusDistance, 20.0f);
}

TEST_F(DepthOfFieldTest, DistanceFocusKeepsTheFixedValue) {
    Match::DepthOfFieldSetter* setter = Match::DepthOfFieldSetter::Setup(camera, camObject);
    // The position is a decoy: with the camera moved back to z = -50 its depth would be 80, yet
    // the distance stays 7.
    const CameraData row = Row(FocusType::Distance, {0, 0, 30}, 7.0f);
    setter->Apply(&row, nullptr);
    camObject->transform()->SetPosition({0, 0, -50});
    Engine::Application::RunFrame();
    EXPECT_FLOAT_EQ(effect->focusDistance, 7.0f);
}

TEST_F(DepthOfFieldTest, AnInactiveVolumeKeepsTheEffectOff) {
    Match::DepthOfFieldSetter* setter = Match::DepthOfFieldSetter::Setup(camera, camObject);
    // Switched off only after Setup, so it is Apply that has to notice the inactive volume.
    volumeObject->SetActive(false);
    const CameraData row = Row(FocusType::Distance);
    setter->Apply(&row, nullptr);
    EXPECT_FALSE(effect->active);
}

}  // namespace

}  // namespace DepthOfFieldTestLocal
