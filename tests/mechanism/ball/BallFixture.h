/*
 * Gives ball physics tests a bare ball with known constants in a freshly reset scene. SetUp resets
 * the application, registers the layers, writes the seven constants and creates the ball; a test
 * then adds boxes with Box or Ground and fires with Launch. Results are read back from the ball's
 * bounce and roll arrays, where IsUse marks the slots that count. The constants live in a shared
 * table that outlasts the test, so TearDown writes over them.
 */
#pragma once

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "mechanism/ball/Attribute.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "tables/ball/BallPhysicsConstantsTBL.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace BallTest {

using Engine::Vector3;
using Vesk::Mechanism::GameObjectLayer;

// Compares axis by axis, so a failure names the axis that is off. A point that is off by nearly
// the tolerance on all three axes still passes.
inline void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Known flight constants, a ball, and boxes placed as a test needs them: a test's stadium holds
// only the colliders its case is about.
class BallFixture : public ::testing::Test {
protected:
    static constexpr std::array<float, 7> Constants{0.99998f, 0.35f, 0.75f, 0.9f, 0.95f, 1.2f, 2.0f};

    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Vesk::Mechanism::RegisterGameObjectLayers();
        SetConstants(Constants);
        ballObject = Engine::GameObject::Create("BaseBall");
        ball = ballObject->AddComponent<BallPhysics>();
        ball->Mass = BallPhysicsUtil::cfBallMass;
    }
    void TearDown() override {
        Engine::Application::Reset();
        // The empty braces make an array of seven zeros, which goes over the same keys 0 to 6.
        SetConstants({});
        Engine::Debug::SetConsoleEnabled(true);
    }

    static void SetConstants(const std::array<float, 7>& values) {
        for (int i = 0; i < 7; ++i) BallPhysicsConstantsTBL::Inst().AddData(i, values[static_cast<size_t>(i)]);
    }

    // A box with its centre and size on a layer, marked unless `mark` is empty.
    static Engine::GameObject* Box(const std::string& name, GameObjectLayer layer, Vector3 center, Vector3 size,
                                   std::optional<MeshAttribute> mark) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->SetLayer(static_cast<int>(layer));
        go->transform()->SetPosition(center);
        go->AddComponent<Engine::BoxCollider>()->size = size;
        if (mark) go->AddComponent<Attribute>()->m_MeshAttrib = *mark;
        return go;
    }
    static void Ground() {
        // Centre y -0.5 with height 1 puts the top face at y = 0. The box reaches from x -200 to
        // 200 and from z -140 to 260.
        Box("Ground", GameObjectLayer::Floor, {0, -0.5f, 60}, {400, 1, 400}, MeshAttribute::NN_Normal);
    }

    // Converted force of a speed in m/s.
    static float SpeedForce(float speed) { return speed * BallPhysicsUtil::cfBallMass; }

    // AddForce is given a force and two flags, so start point, angles and air setting have to be
    // on the ball before the call. Rotate comes from the same lr as LRDegree, which keeps the two
    // headings in step.
    bool Launch(Vector3 start, float lh, float lr, float speed, bool air = true, bool thrown = false) {
        ball->StartPos = start;
        ball->LHDegree = lh;
        ball->LRDegree = lr;
        ball->Rotate = BallPhysicsUtil::Yaw(lr);
        ball->IsAIRResist = air;
        return ball->AddForce(SpeedForce(speed), true, thrown);
    }

    // The index is cast straight to size_t, so i must name an existing slot; a negative one would
    // wrap to a huge index.
    const BallBounceItem& Flight(int i) const { return ball->BallBounce_Array[static_cast<size_t>(i)]; }
    const BallRollItem& Roll(int i) const { return ball->BallRoll_Array[static_cast<size_t>(i)]; }
    // Counts marked slots instead of taking the array's size, because unused slots stay in the
    // array.
    int FlightsInUse() const {
        int n = 0;
        for (const auto& f : ball->BallBounce_Array) n += f.IsUse ? 1 : 0;
        return n;
    }
    int RollsInUse() const {
        int n = 0;
        for (const auto& r : ball->BallRoll_Array) n += r.IsUse ? 1 : 0;
        return n;
    }

    // Plain pointers that the fixture does not delete. A derived fixture may point ball at another
    // object, but has to do so before it calls the helpers that read it.
    Engine::GameObject* ballObject = nullptr;
    BallPhysics* ball = nullptr;
};

}  // namespace BallTest
