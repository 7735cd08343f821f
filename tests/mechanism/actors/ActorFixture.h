/*
 * Supplies fakes and a fixture for tests that bind actors to a sample model. The fakes for
 * graphics, camera and bat actions write one line per call into a shared journal, so a test can
 * compare both the calls and their order with a list of strings. SetUp points the resource root at
 * the source tree's sample data and gives the action fake to the hub; SampleActor then joins
 * model, controller and player. Asset names are relative to that root, so SetUp must have run
 * before a model or controller is loaded.
 */
#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/serialize/Prefab.h"
#include "mechanism/actors/ActorGraphic.h"
#include "mechanism/hub/CallBackManager.h"
#include "tests/mechanism/MechanismFixture.h"

#include <filesystem>

namespace ActorTest {

using namespace MechanismTest;

// The player animation of the appearance, as far as the driver sees it.
class TestSetter : public ActorAnimation::ISetter {
public:
    bool isRefresh() const override { return refresh; }
    void SetActor(Actor* a) override {
        actor = a;
        Note(std::string("setter.SetActor(") + (a ? "actor" : "null") + ")");
    }
    std::shared_ptr<Engine::RuntimeAnimatorController> FindSrcAnimator() override { return source; }
    // Works on the actor last given to SetActor, so it returns false before that call, and also
    // when the actor has no driver or no override controller. A controller without a P_wait clip
    // still gives true and keeps its clips. A test clears replaceOk to force the failing path.
    bool ReplaceAnimation() override {
        Note("setter.ReplaceAnimation");
        if (!replaceOk || !actor || !actor->actorAnim) return false;
        const auto& ctrl = actor->actorAnim->animOverrideCtrl();
        if (!ctrl) return false;
        // The pitcher's special wait, where the controller has a wait to replace.
        if ((*ctrl)["P_wait"]) ctrl->SetOverride("P_wait", std::make_shared<Engine::AnimationClip>("P_wait_special", 3.0f, true));
        return true;
    }
    bool ReplaceDefaultAnimation() override { return false; }

    bool refresh = false;
    bool replaceOk = true;
    Actor* actor = nullptr;
    std::shared_ptr<Engine::RuntimeAnimatorController> source;
};

// Turns calls into journal text such as graphic.ActiveDefenderCap(true). Nothing on the model
// changes, so a test judges the call and its argument, not the look of the player.
class TestGraphic : public ActorGraphic {
public:
    void RepositionFootStep(bool force) override { Note(std::string("graphic.RepositionFootStep(") + B(force) + ")"); }
    void SwitchPartsRole(E_PLAYER_POSITION role) override { Note("graphic.SwitchPartsRole(" + EnumName(role) + ")"); }
    void SwitchBatter2RunnerParts() override { Note("graphic.SwitchBatter2RunnerParts"); }
    void ActiveCacherParts_Camera(bool a) override { Note("graphic.ActiveCacherParts_Camera(" + B(a) + ")"); }
    void ActiveRunnerHelmet(bool a) override { Note("graphic.ActiveRunnerHelmet(" + B(a) + ")"); }
    void ActiveCatcherHelmet(bool a) override { Note("graphic.ActiveCatcherHelmet(" + B(a) + ")"); }
    void ActiveDefenderCap(bool a) override { Note("graphic.ActiveDefenderCap(" + B(a) + ")"); }
    void ActiveHair(bool a) override { Note("graphic.ActiveHair(" + B(a) + ")"); }
};

class TestAction : public CallBackManager::Action {
public:
    void OnActiveCamera(MCameraType t) override { Note("action.Camera(" + EnumName(t) + ")"); }
    void Bat_To_OtherHand() override { Note("action.Bat_To_OtherHand"); }
    void Bat_To_MainHand() override { Note("action.Bat_To_MainHand"); }
};

// A runner whose state a test sets.
class StatedRunner : public IRunnerAI {
public:
    void Initialize(Actor& a) override { actor = &a; }
    Actor* GetActor() const override { return actor; }
    MBaseType targetBase() const override { return MBaseType::None; }
    RunnerState currState() const override { return state; }

    // Null until Initialize has run; the runner points at its actor and does not own it.
    Actor* actor = nullptr;
    RunnerState state = RunnerState::none;
};

// The hub with its fakes, the sample player model and the two sample player controllers.
class ActorFixture : public MechanismFixture {
protected:
    void SetUp() override {
        MechanismFixture::SetUp();
        // The resource root is shared by the whole process, so the old one is kept for TearDown to
        // put back. Otherwise tests that run later would load from the sample data.
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
        Instance::CALLBACK_MANAGER()->SetAction(&action);
    }
    void TearDown() override {
        MechanismFixture::TearDown();
        Engine::Resources::SetRoot(previousRoot_);
    }

    // The expectation does not stop the test, so a failed load ends in a null return. Each
    // successful call instantiates the prefab again, which lets a test hold two separate models.
    static Engine::GameObject* SampleModel() {
        auto prefab = Engine::Resources::Load<Engine::PrefabAsset>("animation/DefaultPlayer");
        EXPECT_TRUE(prefab);
        return prefab ? Engine::Prefab::Instantiate(*prefab) : nullptr;
    }
    static std::shared_ptr<Engine::AnimatorController> SampleController(const std::string& name) {
        auto asset = Engine::Resources::Load<Engine::ControllerAsset>("animation/" + name);
        EXPECT_TRUE(asset) << name;
        return Engine::AnimatorController::FromAsset(asset);
    }
    // A registered actor on the sample model, playing the named sample controller.
    Actor* SampleActor(int id, E_PLAYER_POSITION role, const std::string& controller, bool left = false) {
        Engine::GameObject* go = SampleModel();
        // The controller goes onto the animator before Player receives the model, so the actor is
        // set up on an animator that already has its parameters.
        go->GetComponent<Engine::Animator>()->SetRuntimeAnimatorController(SampleController(controller));
        return Player(id, role, go, false, left);
    }

    // The hub is given the address of this member, so camera and bat calls reach this very object.
    TestAction action;
    std::filesystem::path previousRoot_;
};

}  // namespace ActorTest
