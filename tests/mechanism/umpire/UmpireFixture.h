/*
 * Builds a hub around the real umpire and formation managers, with fakes for the parts of the play
 * the umpires watch, and gives tests short ways to set a scene and read the result. The factories
 * from Hub store raw pointers in the fixture's fields as they build the parts, and a test changes
 * the fakes through those pointers. Raise and Step send judgement events through the event
 * manager, while Records, Motions and Positions read back what the umpires did. The hub owns the
 * managers, so the pointers are good from SetUp until TearDown and no longer.
 */
#pragma once

#include "base/assets/Resource.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/umpire/Judge.h"
#include "mechanism/umpire/JudgeDefenseView.h"
#include "mechanism/umpire/JudgeManager.h"
#include "mechanism/umpire/JudgementFormationManager.h"
#include "tests/mechanism/HubParts.h"
#include "tests/mechanism/defense/DefenseFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace UmpireTest {

using namespace Vesk::Mechanism;
using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using Event = JUDGEMENT_FORMATION_EVENT;
using Type = JUDGEMENT_FORMATION_BEHAVIOUR_TYPE;
using P = E_PARAMETER_JUDGE;

// This order, home, first, second, third, is also the index order of the lists from Records,
// Motions and Positions, so changing it would break the expected lists in the tests.
constexpr std::array<Role, 4> Umpires = {Role::ePP_JUDGE_H, Role::ePP_JUDGE_1B, Role::ePP_JUDGE_2B,
                                         Role::ePP_JUDGE_3B};

// The defence manager with a first bounce a test places.
class BounceDefense : public DefenseManager {
public:
    explicit BounceDefense(Parts parts) : DefenseManager(std::move(parts)) {}
    std::optional<Impact> FirstBallImpact() const override { return impact; }
    // Empty until a test fills it, which tells the umpires that there has been no first impact.
    std::optional<Impact> impact;
};

// One object plays two parts: the throw manager that the defence owns, and the view through which
// the umpires see the throw's target and whether the ball is held. The defaults mean no target and
// no hold.
class FakeThrow : public DefenseTest::FakeRecord<IDThrowManager>, public IJudgeThrowView {
public:
    FakeThrow() : FakeRecord("throw") {}
    MBaseType TargetBase() const override { return target; }
    bool IsHold() const override { return hold; }
    MBaseType target = MBaseType::None;
    bool hold = false;
};

class FakeThrowCatch : public DefenseTest::FakeThrowCatch, public IJudgeThrowCatchView {
public:
    MBaseType Base() const override { return base; }
    MBaseType base = MBaseType::None;
};

// An offence with one runner a test may name as heading for every base.
class FakeOffense : public IOffenseManager {
public:
    void Initialize() override {}
    void Reset(bool) override {}
    void OnBunt(bool) override {}
    void OnWildPitchRunnerState() override {}
    void OnHitRunnerState(bool) override {}
    void OnNotOutRunnerState() override {}
    void RunnerRecord() override {}
    void OnRewind() override {}
    void OnSafe(IRunnerAI&) override {}
    void OnOut(IRunnerAI&, bool) override {}
    void OUpdate(bool) override {}
    void ClearRunner(bool) override {}
    void DeactiveRunner() override {}
    // Looks in the slots that PutRunner fills and gives null for a role without an entry. It does
    // not look at the separate runner field.
    IRunnerAI* GetRunner(E_PLAYER_POSITION role) const override {
        const auto it = slots.find(role);
        return it == slots.end() ? nullptr : it->second;
    }
    void SetRunner(IRunnerAI&) override {}
    void DestroyRunner(E_PLAYER_POSITION) override {}
    // The single runner is known under the first base role, so a caller can take the role from
    // GetRunnerAheadToBase and find him here; other roles give null.
    RunnerAI* GetRunnerAI(E_PLAYER_POSITION role) const override {
        return role == Role::ePP_RUNNER_1B ? runner : nullptr;
    }
    // The base asked for is ignored, which is what makes the one runner seem to head for all of
    // them.
    E_PLAYER_POSITION GetRunnerAheadToBase(MBaseType) const override {
        return runner ? Role::ePP_RUNNER_1B : Role::ePP_NONE;
    }
    // Not owned. A test that points this at a local runner must set it back to null before that
    // runner goes out of scope.
    RunnerAI* runner = nullptr;
    std::map<E_PLAYER_POSITION, IRunnerAI*> slots;
};

// A batter or runner as the hub finds him: an actor behind an offence slot.
class SlotRunner : public IRunnerAI {
public:
    void Initialize(Actor& a) override { actor = &a; }
    Actor* GetActor() const override { return actor; }
    MBaseType targetBase() const override { return target; }
    Actor* actor = nullptr;
    MBaseType target = MBaseType::None;
};

// The umpire controller's whole parameter list and its two basic states.
inline nlohmann::json UmpireController() {
    // The list is built from the enumerators, starting at 1 to leave out the zero value and ending
    // with bLeft. A parameter placed after bLeft in the enum would not get into the controller.
    nlohmann::json params = nlohmann::json::array();
    for (int v = 1; v <= static_cast<int>(P::bLeft); ++v) {
        const std::string name = EnumName(static_cast<P>(v));
        const char kind = name[0];
        nlohmann::json p;
        p["name"] = name;
        // The first letter of the name decides the type: tStrike becomes a Trigger, bThrow a Bool,
        // fTurn_Angle a Float, and a name with another first letter, such as iInningEndRand, an
        // Int.
        p["type"] = kind == 't' ? "Trigger" : kind == 'b' ? "Bool" : kind == 'f' ? "Float" : "Int";
        params.push_back(p);
    }
    nlohmann::json doc = nlohmann::json::parse(R"({
      "clips": [ { "name": "basic", "length": 1.0, "loop": true } ],
      "layers": [ { "name": "JUDGEMENT", "stateMachine": { "stateMachines": [ { "name": "Process", "states": [
        { "name": "CH_basic", "clip": "basic" }, { "name": "JD_basic", "clip": "basic" } ] } ] } } ]
    })");
    doc["parameters"] = params;
    return doc;
}

// A model shaped like the shipped ones, with the umpire controller.
inline Engine::GameObject* UmpireModel(const std::string& name, bool withAnimator = true) {
    // Builds the chain Root_Dummy, Spine, Bip001 Pelvis under the new object, with ShadowPlane
    // beside Spine. Passing false for withAnimator gives the same tree without an Animator, for
    // tests of a model that lacks one.
    Engine::GameObject* go = Engine::GameObject::Create(name);
    Engine::GameObject* root = Engine::GameObject::Create("Root_Dummy");
    root->transform()->SetParent(go->transform(), false);
    Engine::GameObject* spine = Engine::GameObject::Create("Spine");
    spine->transform()->SetParent(root->transform(), false);
    Engine::GameObject* pelvis = Engine::GameObject::Create("Bip001 Pelvis");
    pelvis->transform()->SetParent(spine->transform(), false);
    Engine::GameObject* shadow = Engine::GameObject::Create("ShadowPlane");
    shadow->transform()->SetParent(root->transform(), false);
    if (withAnimator) {
        auto* animator = go->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(Engine::AnimatorController::FromJson(UmpireController(), "Judge"));
    }
    return go;
}

// A hub with the real defence, umpire manager and umpire formation; fake catch, loose-ball,
// throw and throw-catch managers; the shipped umpire models and controllers in the caches.
class UmpireFixture : public ::testing::Test {
protected:
    // The order matters: the resource root and the model cache are ready before the hub is made
    // and the judges are initialized. The old root is kept so that TearDown can put it back for
    // other tests.
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
        Vesk::Models::Resource::cacheMgr().Clear();
        // The flag is read here, so a derived fixture that wants empty caches must clear it before
        // this SetUp runs.
        if (cacheModels) CacheSampleModels();
        Instance::Initialize({}, Hub());
        info = Instance::INFO_CONTAINER();
        // The cast is valid because the judge factory in Hub makes a JudgeManager.
        judges = static_cast<JudgeManager*>(Instance::JUDGE_MANAGER());
        judges->Initialize();
    }
    // The hub goes first, while the caches and the runners that its offence points to still exist;
    // the runners are members and are freed after this method.
    void TearDown() override {
        Instance::Destroy();
        Vesk::Models::Resource::cacheMgr().Clear();
        Engine::Resources::SetRoot(previousRoot_);
        Engine::Application::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }

    // The hub of these tests: a defence whose sub-managers and first impact are fakes, a fake
    // offence and the real umpires.
    Instance::ManagerFactories Hub() {
        DefenseManager::Parts parts;
        parts.hitCatch = Keep(hitCatch);
        parts.loseBallCatch = Keep(loseBall);
        parts.throwManager = Keep(throwM);
        parts.throwCatch = Keep(throwCatch);
        Instance::ManagerFactories factories;
        factories.defense = [this, parts] {
            auto made = std::make_unique<BounceDefense>(parts);
            // The raw pointer is taken before the move, because made is null once ownership has
            // passed to the hub.
            defense = made.get();
            return std::unique_ptr<IDefenseManager>(std::move(made));
        };
        factories.offense = [this] {
            auto made = std::make_unique<FakeOffense>();
            offense = made.get();
            return std::unique_ptr<IOffenseManager>(std::move(made));
        };
        factories.judge = [] { return std::unique_ptr<IJudgeManager>(std::make_unique<JudgeManager>()); };
        return MechanismTest::OnlyGiven(std::move(factories));
    }

    static void CacheSampleModels() {
        using Vesk::Models::Resource;
        Resource::ModelTable().Load<Engine::PrefabAsset>("judge_ch", "Player/Model", "Judgment_A_01_H", true);
        Resource::ModelTable().Load<Engine::PrefabAsset>("judge", "Player/Model", "Judgment_B_01_H", true);
        const char* folder = "Player/Animator/PlayerCommon/Judge";
        Resource::AnimationTable().Load<Engine::ControllerAsset>("judge_ch", folder, "Animator_Judge_CH", true);
        Resource::AnimationTable().Load<Engine::ControllerAsset>("judge", folder, "Animator_Judge", true);
    }

    // Returns a factory that makes a T and writes its address to slot when it runs, not when Keep
    // is called. The slot is captured by reference, so it must outlive the factory; the slots used
    // here are fields of the fixture.
    template <class T>
    static DefenseManager::Factory<T> Keep(T*& slot) {
        return [&slot](DefenseManager&) {
            auto made = std::make_unique<T>();
            slot = made.get();
            return made;
        };
    }
    JudgementFormationManager& formation() const { return *judges->JUDGE_FORMATION_MANAGER(); }
    // The result is dereferenced without a check, so the role must be one of the four in Umpires.
    Judge& Umpire(Role role) const { return *judges->GetJudge(role); }
    void Raise(JUDGE_EVENT_TYPE e, MBaseType base = MBaseType::None, bool isOut = false) {
        Instance::EVENT_MANAGER()->OnEvent_Judgement(e, base, isOut);
    }
    // Fixed steps of the umpires, each advancing the formation clock by one fixed step.
    void Step(int steps) {
        for (int i = 0; i < steps; ++i) Raise(JUDGE_EVENT_TYPE::FixedUpdate);
    }
    // The behaviour type of each umpire's record, home plate first; NONE for none.
    std::vector<Type> Records() const {
        std::vector<Type> out;
        for (Role r : Umpires) {
            const JudgementFormationBehaviour* b = formation().GetBehaviour(r);
            out.push_back(b ? b->BehavType : Type::NONE);
        }
        return out;
    }
    // P::none can mean no record or a record without a motion; Records tells the two apart.
    std::vector<P> Motions() const {
        std::vector<P> out;
        for (Role r : Umpires) {
            const JudgementFormationBehaviour* b = formation().GetBehaviour(r);
            out.push_back(b ? b->MotionParameter : P::none);
        }
        return out;
    }
    std::vector<Vector3> Positions() const {
        std::vector<Vector3> out;
        for (Role r : Umpires) out.push_back(Umpire(r).GetPos());
        return out;
    }
    // Puts the ball in play with its fielder known. Calling it again also reopens a play that a
    // test had marked as done.
    void SetFielding(Role fielder, bool fly, Vector3 catchPos = {}) {
        hitCatch->SetupDone = true;
        hitCatch->PlayDone = false;
        hitCatch->catcher = fielder;
        hitCatch->fly = fly;
        hitCatch->catchPos = catchPos;
    }
    // A batter or runner in his offence slot, as the umpires see him.
    SlotRunner& PutRunner(Role role, bool leftHand = false) {
        // The id comes from the role, so two runners in different slots never share one.
        const int id = 100 + static_cast<int>(role);
        Actor* actor = Instance::CreateActor(false, id, nullptr, role, leftHand, Vesk::Mechanism::PlayerPitcherHand::R_Over, nullptr, 0,
                                             id, 0);
        runners_.push_back(std::make_unique<SlotRunner>());
        runners_.back()->actor = actor;
        // The slot holds a plain pointer into runners_. The runners sit behind unique_ptr, so
        // neither this pointer nor the returned reference is broken when the vector grows. Filling
        // a role a second time replaces the slot, while the older runner stays alive in the
        // vector.
        offense->slots[role] = runners_.back().get();
        return *runners_.back();
    }

    std::vector<std::unique_ptr<SlotRunner>> runners_;
    bool cacheModels = true;
    std::filesystem::path previousRoot_;
    BounceDefense* defense = nullptr;
    FakeOffense* offense = nullptr;
    InfoContainer* info = nullptr;
    JudgeManager* judges = nullptr;
    DefenseTest::FakeHitCatch* hitCatch = nullptr;
    DefenseTest::FakeLoseBall* loseBall = nullptr;
    FakeThrow* throwM = nullptr;
    FakeThrowCatch* throwCatch = nullptr;
};

}  // namespace UmpireTest
