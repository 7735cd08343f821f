/*
 * Builds runners whose movement and motions run on the real timelines, for tests that look at a
 * runner at a chosen time. A test may set withAnimator first, then creates a runner with At or
 * RealRunner, sets the time with Clock, and reads the results through Move, Motion and AnimatorOf.
 * SetUp loads the tables and points the resource root at the source tree's data, and TearDown
 * undoes both.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "mechanism/offense/RunnerMotion.h"
#include "mechanism/offense/RunnerMove.h"
#include "tables/motion/RunPathTBL.h"
#include "tables/motion/RunnerEventMotionTBL.h"
#include "tables/rules/BatterConstTBL.h"
#include "tests/mechanism/offense/OffenseFixture.h"

#include <cmath>
#include <filesystem>

namespace OffenseTest {

// Each axis is compared on its own, so the distance may exceed eps: three axes off by 0.0009 pass
// at the default 0.001, although the points are about 0.0016 apart.
inline void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps) << a << " vs " << b;
    EXPECT_NEAR(a.y, b.y, eps) << a << " vs " << b;
    EXPECT_NEAR(a.z, b.z, eps) << a << " vs " << b;
}

// The offence fixture with the real move and motion timelines and the sample run-path and
// motion tables. Runners get a model whose foot follows the model, and a run speed.
class RunnerTimelineFixture : public OffenseFixture {
protected:
    // Set in the constructor because googletest constructs the fixture before it calls SetUp, so
    // the base SetUp already finds the choice made.
    RunnerTimelineFixture() { fakeTimelines = false; }
    void SetUp() override {
        OffenseFixture::SetUp();
        for (const char* file : {"RunPathTBL", "REventMotionData", "BatterConstTBL"}) ProvideSample(file);
        ASSERT_TRUE(RunPathTBL::Inst().Initialize());
        ASSERT_TRUE(RunnerEventMotionTBL::Inst().Initialize());
        ASSERT_TRUE(BatterConstTBL::Inst().Initialize());
        // The root is static state shared with other tests, so the old one is kept for TearDown.
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
    }
    void TearDown() override {
        Engine::Resources::SetRoot(previousRoot_);
        RunPathTBL::Inst().Destroy();
        RunnerEventMotionTBL::Inst().Destroy();
        BatterConstTBL::Inst().Destroy();
        OffenseFixture::TearDown();
    }

    RunnerAI* RealRunner(E_PLAYER_POSITION role, float speed = 7.0f) {
        Engine::GameObject* go = Engine::GameObject::Create(EnumName(role));
        Engine::GameObject* root = Engine::GameObject::Create("Root_Dummy");
        Engine::GameObject* pelvis = Engine::GameObject::Create("Bip001 Pelvis");
        root->transform()->SetParent(go->transform(), false);
        pelvis->transform()->SetParent(root->transform(), false);
        // Read once while the model is built, so a test has to set it before creating the runner.
        if (withAnimator) {
            auto* animator = go->AddComponent<Engine::Animator>();
            animator->SetController(Engine::Resources::Load<Engine::ControllerAsset>("animation/PlayerRunner"));
        }
        Actor* a = Instance::CreateActor(false, static_cast<int>(role), go, role, false, Vesk::Mechanism::PlayerPitcherHand::R_Over,
                                         nullptr, 0, 0, 0);
        // Stored before SetupAI and Reset, so both run with the speed in place.
        a->actorAttrib.SetPositionStat(ActorAttributeType::R_Default_Speed, speed);
        Instance::SetupAI(a);
        // The actor keeps ownership through aiRunner; callers get a borrowed pointer.
        auto* r = dynamic_cast<RunnerAI*>(a->aiRunner.get());
        r->Reset();
        return r;
    }
    // A runner standing at pos, on `current`, heading for `target`, in `state` since 0.
    RunnerAI* At(E_PLAYER_POSITION role, Vector3 pos, MBaseType current, MBaseType target,
                 RunnerState state = RunnerState::Run, float speed = 7.0f) {
        RunnerAI* r = RealRunner(role, speed);
        r->SetCurrentBase(current);
        // Forced, because an unforced request can end up as the reserve instead of the target.
        r->SetTargetBase(target, true);
        r->AddRunnerState(state, 0.0f);
        r->model()->SetPosition(pos);
        return r;
    }
    // This cast and the one in Motion rely on fakeTimelines being false; they are unchecked, so a
    // fake object here would be undefined behaviour.
    static RunnerMove& Move(RunnerAI* r) { return static_cast<RunnerMove&>(*r->move()); }
    static RunnerMotion& Motion(RunnerAI* r) { return static_cast<RunnerMotion&>(*r->runnerMotion()); }
    static void Clock(float t) { offense().SetTime(t); }
    static Engine::Animator* AnimatorOf(RunnerAI* r) { return r->GetActor()->animator(); }

    bool withAnimator = false;
    std::filesystem::path previousRoot_;
};

}  // namespace OffenseTest
