/*
 * Runs the drop behaviours by hand against an actor and checks whether a roll lets the part go,
 * how the loose copy is dressed and placed, and which graphic switches are asked for. The fixture
 * builds a player with a small bone tree, gives it a recording graphic and routes the drop roll to
 * its own `roll` member, so a test sets that member before it calls OnStateEnter. The roll
 * function, the resource root and the Instance hub outlive a single test, so TearDown restores or
 * destroys them. AdditionalObjectManager links the cases: Flushed tells whether a loose part is
 * out, and Flush clears it before the next case.
 */
#include "appearance/DropPartsBehaviours.h"
#include "appearance/MovingPartsObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorTypes.h"
#include "engine/asset/Material.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorGraphic.h"
#include "mechanism/hub/AdditionalObjectManager.h"
#include "mechanism/hub/IDPlayer.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/hub/Instance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace DropPartsBehavioursTestLocal {

using namespace Vesk::Mechanism;

namespace {

// Records every part switch the behaviours ask of the player's graphic.
class GraphicRecorder : public ActorGraphic {
public:
    // These first four overrides stay empty, so a call to one of them leaves no trace; only the
    // helmet, mask, cap and hair switches can be checked through `calls`.
    void RepositionFootStep(bool) override {}
    void SwitchPartsRole(E_PLAYER_POSITION) override {}
    void SwitchBatter2RunnerParts() override {}
    void ActiveCacherParts_Camera(bool) override {}
    void ActiveRunnerHelmet(bool v) override { Add("helmet", v); }
    // Recorded as "mask", not "helmet", which keeps the catcher's switch apart from the runner's
    // in the expected lists.
    void ActiveCatcherHelmet(bool v) override { Add("mask", v); }
    void ActiveDefenderCap(bool v) override { Add("cap", v); }
    void ActiveHair(bool v) override { Add("hair", v); }

    // Grows in call order and is not emptied here, so a test that compares the whole list has to
    // clear it after any earlier step that switched parts.
    std::vector<std::string> calls;

private:
    // Joins the part and its new state into one string: ("mask", false) becomes "mask off".
    void Add(const char* part, bool v) { calls.push_back(std::string(part) + (v ? " on" : " off")); }
};

// Holds a plain pointer to an actor it does not own. The tests use that to cut the link by setting
// `actor` to null while the Fielder itself stays in place.
class Fielder : public IDPlayer {
public:
    void SetPlayer(Actor& a) override { actor = &a; }
    Actor* GetActor() const override { return actor; }
    // Reports the catcher's role whatever the actor says, and the cap tests run with this same
    // role.
    E_PLAYER_POSITION DefenseRole() const override { return E_PLAYER_POSITION::ePP_C; }
    Actor* actor = nullptr;
};

class Runner : public IRunnerAI {
public:
    void Initialize(Actor& a) override { actor = &a; }
    Actor* GetActor() const override { return actor; }
    MBaseType targetBase() const override { return MBaseType{}; }
    Actor* actor = nullptr;
};

// A player facing +x at (1, 0, 2) with his pelvis a metre up, wearing the catcher's mask,
// the sample loose-part template, and a drop roll the test sets.
class DropPartsBehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        // Read before SetRoot replaces it; the other way round, TearDown would put the test root
        // back instead of the earlier one.
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
        Instance::Initialize();
        // The lambda captures the fixture and reads `roll` on each call, so changing the member
        // between cases is enough. SetRoll hands back the function it replaces, which is kept for
        // TearDown.
        previousRoll_ = DropPartsBehaviour::SetRoll([this] { return roll; });

        go = Engine::GameObject::Create("Player");
        go->transform()->SetPosition(Engine::Vector3(1, 0, 2));
        go->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
        animator = go->AddComponent<Engine::Animator>();
        Engine::GameObject* root = Child(go, "Root_Dummy");
        Engine::GameObject* pelvis = Child(root, "Bip001 Pelvis");
        pelvis->transform()->SetLocalPosition(Engine::Vector3(0, 1, 0));
        hand = Child(pelvis, "R_Hand_throw");
        mask = Child(go, "C_Helm_Default(Clone)");
        auto* skin = mask->AddComponent<Engine::SkinnedMeshRenderer>();
        material = std::make_shared<Engine::Material>("C_Helm", "Vesk Shader/Player/Uniform");
        // A recognisable value: the loose mask's material must show the same 0.25 to prove that
        // properties are carried over.
        material->SetFloat("_Gloss", 0.25f);
        skin->SetSharedMaterials({material});
        // Turned to 45 degrees while the player stands at 90, so a loose part with the mask's
        // rotation cannot have taken it from the player.
        mask->transform()->SetRotation(Engine::Quaternion::Euler(0, 45, 0));

        actor.SetPlayerDefault(go, PlayerPitcherHand::R_Over, false, false, 1, 2, 3);
        actor.SetPlayerPosition(E_PLAYER_POSITION::ePP_C);
        actor.SetActorGraphic(&graphic);
        fielder = std::make_shared<Fielder>();
        fielder->SetPlayer(actor);
        actor.dPlayer = fielder;
    }
    void TearDown() override {
        Instance::Destroy();
        // Has to happen before the fixture is gone, because the installed lambda refers to its
        // `roll` member.
        DropPartsBehaviour::SetRoll(previousRoll_);
        Engine::Object::DestroyImmediate(go);
        Engine::Resources::SetRoot(previousRoot_);
    }
    // The child hangs under `parent`, so destroying `go` in TearDown is enough for the whole bone
    // tree.
    static Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
        Engine::GameObject* c = Engine::GameObject::Create(name);
        c->transform()->SetParent(parent->transform(), false);
        return c;
    }
    // Searches the scene by type and so does not say which behaviour made the part; tests check
    // the result for null before using it.
    static MovingPartsObject* LoosePart() { return Engine::Object::FindObjectOfType<MovingPartsObject>(); }

    Actor actor;
    GraphicRecorder graphic;
    std::shared_ptr<Fielder> fielder;
    Engine::GameObject* go = nullptr;
    Engine::GameObject* hand = nullptr;
    Engine::GameObject* mask = nullptr;
    Engine::Animator* animator = nullptr;
    std::shared_ptr<Engine::Material> material;
    Engine::AnimatorStateInfo info{};
    float roll = 0.0f;
    DropPartsBehaviour::Roll previousRoll_;
    std::filesystem::path previousRoot_;
};

// The roll must be strictly below the chance. For the mask the limit is 30, so 29.9 drops it and
// 30 does not; for the runner's helmet it is 50, so 49 drops it and 50 does not.
TEST_F(DropPartsBehavioursTest, EachPartDropsBelowItsChance) {
    struct Case {
        const char* name;
        float roll;
        bool drops;
    };
    const Case cases[] = {{"mask 29.9", 29.9f, true}, {"mask 30", 30.0f, false}, {"mask 0", 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        roll = c.roll;
        // A drop sets this flag, and a set flag blocks later drops, so without the reset the case
        // after a successful drop could not drop anything.
        actor.SetHelmetDrop(false);
        graphic.calls.clear();
        DropCatcherHelm b;
        b.Initialize(&actor);
        b.OnStateEnter(*animator, info, 0);
        EXPECT_EQ(b.Run, c.drops);
        EXPECT_EQ(actor.HelmetDrop, c.drops);
        EXPECT_EQ(Instance::ADDITIONAL_OBJECT_MANAGER()->Flushed(), !c.drops);
        const std::vector<std::string> expected = c.drops ? std::vector<std::string>{"mask off", "hair on"} : std::vector<std::string>{};
        EXPECT_EQ(graphic.calls, expected);
        // Clears the loose part so that the next case's Flushed check speaks only of its own drop.
        Instance::ADDITIONAL_OBJECT_MANAGER()->Flush();
    }

    auto runnerAI = std::make_shared<Runner>();
    runnerAI->Initialize(actor);
    actor.aiRunner = runnerAI;
    for (const Case& c : {Case{"helmet 49", 49.0f, true}, Case{"helmet 50", 50.0f, false}}) {
        SCOPED_TRACE(c.name);
        roll = c.roll;
        actor.SetHelmetDrop(false);
        DropRunnerHelmet b;
        b.Initialize(&actor);
        b.OnStateEnter(*animator, info, 0);
        EXPECT_EQ(b.Run, c.drops);
        EXPECT_EQ(Instance::ADDITIONAL_OBJECT_MANAGER()->Flushed(), !c.drops);
        Instance::ADDITIONAL_OBJECT_MANAGER()->Flush();
    }
}

TEST_F(DropPartsBehavioursTest, ASetHelmetDropOrAMissingFielderStopsEveryDrop) {
    roll = 0.0f;
    // With a roll of 0 the chance alone would let the mask go, so the flag is the only thing here
    // that holds it back.
    actor.SetHelmetDrop(true);
    DropCatcherHelm mask;
    mask.Initialize(&actor);
    mask.OnStateEnter(*animator, info, 0);
    DropDefenderCap cap;
    cap.Initialize(&actor);
    cap.OnStateEnter(*animator, info, 0);
    // The cap can drop from an update some time after entry, so it gets a few frames and an update
    // before Run is checked.
    Engine::Application::RunFrames(3);
    cap.OnStateUpdate(*animator, info, 0);
    EXPECT_FALSE(mask.Run);
    EXPECT_FALSE(cap.Run);

    actor.SetHelmetDrop(false);
    // Only the fielder's link to the actor is cut; actor.dPlayer still holds the fielder. This is
    // the second way to stop a drop, tried with the HelmetDrop flag down again.
    fielder->actor = nullptr;
    mask.OnStateEnter(*animator, info, 0);
    EXPECT_FALSE(mask.Run);
    EXPECT_TRUE(Instance::ADDITIONAL_OBJECT_MANAGER()->Flushed());
    // The list was not cleared in this test, so this covers both halves.
    EXPECT_TRUE(graphic.calls.empty());
}

TEST_F(DropPartsBehavioursTest, TheLooseMaskStartsAtTheFeetDressedLikeTheWornOne) {
    roll = 0.0f;
    DropCatcherHelm b;
    b.DropPos = Engine::Vector3(0, 1.5f, 0);
    b.MomentumZ = 2.0f;
    b.Initialize(&actor);
    b.OnStateEnter(*animator, info, 0);
    MovingPartsObject* loose = LoosePart();
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->stateKind(), MovingPartsState::Fall);
    // The player's position plus DropPos: (1, 0, 2) + (0, 1.5, 0) = (1, 1.5, 2). The pelvis height
    // of 1 is not added, or y would be 2.5.
    EXPECT_EQ(loose->transform()->position(), Engine::Vector3(1, 1.5f, 2));
    // MomentumZ is along the player's forward axis. Turned 90 degrees about y, (0, 0, 2) becomes
    // (2, 0, 0).
    EXPECT_EQ(loose->State()->GetMomentum(), Engine::Vector3(2, 0, 0));
    EXPECT_EQ(loose->transform()->rotation(), mask->transform()->rotation());

    ASSERT_NE(loose->ObjMeshRenderer.get(), nullptr);
    const auto& copied = loose->ObjMeshRenderer->sharedMaterials();
    ASSERT_EQ(copied.size(), 1u);
    // Must be a different material object with the same shader and values, so that a change to the
    // loose part's material leaves the worn mask's alone.
    EXPECT_NE(copied[0], material);
    EXPECT_EQ(copied[0]->shaderName(), material->shaderName());
    EXPECT_FLOAT_EQ(copied[0]->GetFloat("_Gloss"), 0.25f);

    // Hidden every frame while the loose copy lies on the field; not after the next set-up.
    graphic.calls.clear();
    b.OnStateUpdate(*animator, info, 0);
    EXPECT_EQ(graphic.calls, std::vector<std::string>{"mask off"});
    Instance::ADDITIONAL_OBJECT_MANAGER()->Flush();
    // The list is not cleared before this update, so a single entry afterwards shows that the
    // second update switched nothing.
    b.OnStateUpdate(*animator, info, 0);
    EXPECT_EQ(graphic.calls, std::vector<std::string>{"mask off"});
}

TEST_F(DropPartsBehavioursTest, TheCapWaitsForItsDelay) {
    // This roll would keep the mask and the runner's helmet on, yet the cap still goes ahead.
    roll = 99.9f;
    DropDefenderCap b;
    b.Delay = 0.25f;
    b.Initialize(&actor);
    b.OnStateEnter(*animator, info, 0);
    // Entry only decides that the cap will drop; DropExecute turns true in a later update, once
    // the delay has passed.
    ASSERT_TRUE(b.Run);
    int frames = 0;
    // RunFrame advances the clock and OnStateUpdate then acts on it, so both are needed in each
    // pass. The limit of 100 ends the loop if the drop never comes.
    while (!b.DropExecute && frames < 100) {
        Engine::Application::RunFrame();
        b.OnStateUpdate(*animator, info, 0);
        ++frames;
    }
    EXPECT_TRUE(b.DropExecute);
    EXPECT_GT(b.time, 0.25f);
    // More than one pass shows that the drop really waited and did not happen in the first update.
    EXPECT_GT(frames, 1);
    EXPECT_TRUE(actor.HelmetDrop);
    EXPECT_EQ(graphic.calls, (std::vector<std::string>{"cap off", "hair on"}));
}

TEST_F(DropPartsBehavioursTest, AMaskTakenOffByHandFollowsTheThrowingHand) {
    AttchHelmToHand b;
    b.Initialize(&actor);
    b.OnStateEnter(*animator, info, 0);
    MovingPartsObject* loose = LoosePart();
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->stateKind(), MovingPartsState::Attach);
    EXPECT_EQ(loose->AttachTo.get(), hand->transform());
    // Taking the mask off by hand leaves the flag down, unlike a rolled drop, which sets it.
    EXPECT_FALSE(actor.HelmetDrop);
    // Half a second is enough for the hand to let go. How far the part has got by then is left
    // open, so falling, bouncing and lying on the ground all pass, while still being attached
    // fails.
    Engine::Application::RunFor(0.5);
    EXPECT_EQ(loose->stateKind() == MovingPartsState::Fall || loose->stateKind() == MovingPartsState::Bounce ||
                  loose->stateKind() == MovingPartsState::Ground,
              true);
}

}  // namespace

}  // namespace DropPartsBehavioursTestLocal
