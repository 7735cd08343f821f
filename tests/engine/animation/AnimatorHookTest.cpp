/*
 * Checks which StateMachineBehaviour hooks the animator calls, and how each animator gets its
 * behaviours with the controller's settings. Small behaviour classes replace one or two hooks, and
 * most of those note a label in the shared journal. VESK_TYPE registers them under a name, and the
 * type's record tells which hooks the class replaces. The controller texts refer to the classes by
 * that name, so registration has to match the text. The tests then step an actor and compare the
 * journal, the position or the settings.
 */
#include "tests/engine/animation/AnimationTestSupport.h"

#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"

#include <cstdint>

using namespace AnimationTest;
using Engine::Animator;
using Engine::StateMachineBehaviour;
using Engine::Vector3;

namespace AnimationTest {

// Each replaces some hooks and notes "<label>.<Hook>" when called.
class EnterNoter : public StateMachineBehaviour {
public:
    std::string label;
    void OnStateEnter(Animator&, const Engine::AnimatorStateInfo&, int) override { Note(label + ".Enter"); }
};

// Calls the base, so it leaves the root motion to the animator.
class MoveNoter : public StateMachineBehaviour {
public:
    std::string label;
    void OnStateMove(Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override {
        Note(label + ".Move");
        StateMachineBehaviour::OnStateMove(animator, info, layer);
    }
};

// Adds nothing of its own: the inherited override has to count as replaced for this class too,
// with both move bits.
class MoveNoterBelow : public MoveNoter {};

// Takes the root motion over and leaves the object where it is.
class MoveHolder : public StateMachineBehaviour {
public:
    void OnStateMove(Animator&, const Engine::AnimatorStateInfo&, int) override {}
};

class IKNoter : public StateMachineBehaviour {
public:
    std::string label;
    void OnStateIK(Animator&, const Engine::AnimatorStateInfo&, int) override { Note(label + ".IK"); }
};

class MachineNoter : public StateMachineBehaviour {
public:
    std::string label;
    void OnStateMachineEnter(Animator&, int) override { Note(label + ".MachineEnter"); }
    void OnStateMachineExit(Animator&, int) override { Note(label + ".MachineExit"); }
};

// The override is private, yet registration has to find it: the test expects StateIKHook for this
// class.
class PrivateIK : public StateMachineBehaviour {
private:
    void OnStateIK(Animator&, const Engine::AnimatorStateInfo&, int) override {}
};

// Replaces no hook; only carries settings.
class Quiet : public StateMachineBehaviour {
public:
    // These defaults are what a setting left out of the controller text reads as.
    float Pace = 1.0f;
    std::string Tag = "default";
    std::vector<int> Marks;
    Engine::Ref<Engine::GameObject> Target;
};

class QuietBelow : public Quiet {
public:
    int Depth = 0;
};

// The quoted name is what a "type" entry in a controller text uses to pick the class, and a member
// listed with Field can be set from the entry's "fields".
VESK_TYPE(EnterNoter, "AnimationTest.Hook.EnterNoter", StateMachineBehaviour) { f.Field("label", &EnterNoter::label); }
VESK_TYPE(MoveNoter, "AnimationTest.Hook.MoveNoter", StateMachineBehaviour) { f.Field("label", &MoveNoter::label); }
VESK_TYPE(MoveNoterBelow, "AnimationTest.Hook.MoveNoterBelow", MoveNoter) {}
VESK_TYPE(MoveHolder, "AnimationTest.Hook.MoveHolder", StateMachineBehaviour) {}
VESK_TYPE(IKNoter, "AnimationTest.Hook.IKNoter", StateMachineBehaviour) { f.Field("label", &IKNoter::label); }
VESK_TYPE(MachineNoter, "AnimationTest.Hook.MachineNoter", StateMachineBehaviour) { f.Field("label", &MachineNoter::label); }
VESK_TYPE(PrivateIK, "AnimationTest.Hook.PrivateIK", StateMachineBehaviour) {}
VESK_TYPE(Quiet, "AnimationTest.Hook.Quiet", StateMachineBehaviour) {
    f.Field("Pace", &Quiet::Pace);
    f.Field("Tag", &Quiet::Tag);
    f.Field("Marks", &Quiet::Marks);
    f.Field("Target", &Quiet::Target);
}
// Registers Depth alone. Pace and Marks reach a QuietBelow through the base named as the last
// argument, and the Settings text relies on that.
VESK_TYPE(QuietBelow, "AnimationTest.Hook.QuietBelow", Quiet) { f.Field("Depth", &QuietBelow::Depth); }

}  // namespace AnimationTest

namespace {

using Hooks = AnimatorFixture;

TEST_F(Hooks, RegistrationRecordsWhichHooksABehaviourClassReplaces) {
    using B = StateMachineBehaviour;
    // Whole masks are compared, so an extra bit fails a case as much as a missing one.
    const struct {
        const char* name;
        std::uint32_t hooks;
    } cases[] = {
        {"AnimationTest.Hook.Quiet", 0u},
        {"AnimationTest.Hook.QuietBelow", 0u},
        {"AnimationTest.Hook.EnterNoter", B::StateEnterHook},
        {"AnimationTest.Hook.MoveNoterBelow", B::StateMoveHook | B::StateMoveCallHook},
        {"AnimationTest.StillHolder", B::StateMoveHook},  // holds the figure still: taken, never called
        {"AnimationTest.Hook.PrivateIK", B::StateIKHook},
        {"AnimationTest.Hook.MachineNoter", B::StateMachineEnterHook | B::StateMachineExitHook},
        {"AnimationTest.JournalBehaviour", B::StateEnterHook | B::StateUpdateHook | B::StateExitHook |
                                               B::StateMachineEnterHook | B::StateMachineExitHook},
    };
    for (const auto& c : cases) {
        const Engine::TypeInfo* type = Engine::ComponentRegistry::Inst().Find(c.name);
        // A name that isn't registered ends the test here, before type is dereferenced.
        ASSERT_NE(type, nullptr) << c.name;
        EXPECT_EQ(type->replacedHooks, c.hooks) << c.name;
    }
}

// Behaviours that replace different hooks side by side on a state and on its machine.
const char* Mixed = R"({
  "parameters": [ { "name": "Go", "type": "Trigger" } ],
  "clips": [ { "name": "one", "length": 1 } ],
  "layers": [ { "name": "BASE", "ikPass": true, "stateMachine": {
    "states": [
      { "name": "Idle", "clip": "one", "behaviours": [
          { "type": "AnimationTest.Hook.Quiet" },
          { "type": "AnimationTest.Hook.EnterNoter", "fields": { "label": "e1" } },
          { "type": "AnimationTest.Hook.MoveNoter", "fields": { "label": "mv" } },
          { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "j" } },
          { "type": "AnimationTest.Hook.IKNoter", "fields": { "label": "k" } },
          { "type": "AnimationTest.Hook.EnterNoter", "fields": { "label": "e2" } } ],
        "transitions": [ { "to": "FIELD", "conditions": [ ["Go"] ] } ] } ],
    "stateMachines": [ { "name": "FIELD", "defaultState": "Catch",
      "behaviours": [ { "type": "AnimationTest.Hook.MachineNoter", "fields": { "label": "m" } },
                      { "type": "AnimationTest.Hook.Quiet" },
                      { "type": "AnimationTest.Hook.EnterNoter", "fields": { "label": "fe" } } ],
      "states": [ { "name": "Catch", "clip": "one",
                    "behaviours": [ { "type": "AnimationTest.Hook.IKNoter", "fields": { "label": "ck" } },
                                    { "type": "AnimationTest.Hook.Quiet" } ],
                    "transitions": [ { "exit": true, "exitTime": 1 } ] } ] } ] } } ]
})";

TEST_F(Hooks, OnlyTheBehavioursThatReplaceAHookAreCalledAndInTheirOrder) {
    Name({"Idle", "Catch"});
    Animator* a = Actor(Controller(Mixed));
    // The first step enters Idle and the second updates it. The Enter entries follow the order of
    // the behaviours list, e1, j, e2, with move and IK after them, and Quiet leaves no entry.
    Steps(*a, 2, 0.1f);
    a->SetTrigger("Go");
    // The machine's entry comes first, and Idle's exit is noted after it. fe sits on FIELD and not
    // on Catch, yet its OnStateEnter runs as Catch begins, so a behaviour on a machine hears of
    // the states inside it.
    Steps(*a, 1, 0.1f);
    // Catch plays a 1 s clip, so this step reaches its exitTime of 1. Its end shows as
    // m.MachineExit alone, because no behaviour on Catch or FIELD replaces OnStateExit.
    Steps(*a, 1, 1.0f);  // Catch leaves FIELD by its exit and the layer starts over in Idle
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{
                                 "|", "e1.Enter", "j.Enter(Idle)", "e2.Enter", "mv.Move", "k.IK",
                                 "|", "j.Update(Idle)", "mv.Move", "k.IK",
                                 "|", "m.MachineEnter", "fe.Enter", "j.Exit(Idle)", "ck.IK",
                                 "|", "m.MachineExit", "e1.Enter", "j.Enter(Idle)", "e2.Enter", "mv.Move", "k.IK"}));
}

TEST_F(Hooks, AStateBlendingInIsCalledThoughTheStateItLeavesHasNoBehaviours) {
    Name({"A", "B"});
    Animator* a = Actor(Controller(R"({
      "clips": [ { "name": "one", "length": 1, "loop": true } ],
      "layers": [ { "name": "BASE", "ikPass": true, "stateMachine": { "states": [
        { "name": "A", "clip": "one" },
        { "name": "B", "clip": "one", "behaviours": [
            { "type": "AnimationTest.Hook.MoveNoter", "fields": { "label": "mv" } },
            { "type": "AnimationTest.Hook.IKNoter", "fields": { "label": "k" } },
            { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "j" } } ] } ] } } ] })"));
    // This plain step settles the animator in A and notes nothing, since A has no behaviours.
    a->Update(0.1f);
    a->CrossFadeInFixedTime("B", 1.0f);
    // After these two steps 0.2 s of the 1 s fade have passed, so B is still the next state and
    // not the current one while its hooks run.
    Steps(*a, 2, 0.1f);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"|", "j.Enter(B)", "mv.Move", "k.IK",
                                                        "|", "j.Update(B)", "mv.Move", "k.IK"}));
}

TEST_F(Hooks, OnlyABehaviourThatReplacesOnStateMoveWithoutTheBaseTakesTheMotionOver) {
    const struct {
        const char* type;
        float z;
    } cases[] = {
        {"AnimationTest.Hook.Quiet", 1.0f},
        {"AnimationTest.Hook.MoveNoter", 1.0f},
        {"AnimationTest.Hook.MoveNoterBelow", 1.0f},
        {"AnimationTest.Hook.MoveHolder", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The type name is spliced into the text, so the cases differ in the behaviour and in
        // nothing else.
        Animator* a = Actor(Controller(std::string(R"({
          "clips": [ { "name": "run", "length": 1, "loop": true, "rootMotion": { "position": [0, 0, 2] } } ],
          "layers": [ { "name": "BASE", "stateMachine": { "states": [
            { "name": "Run", "clip": "run", "behaviours": [ { "type": ")") + c.type + R"(" } ] } ] } } ] })"));
        a->SetApplyRootMotion(true);
        // Half of a 1 s clip that travels 2 along z gives 1, or 0 when the behaviour holds the
        // motion back.
        a->Update(0.5f);
        EXPECT_NEAR(a->transform()->position().z, c.z, 1e-4f);
        // Each case has an actor of its own, so the position it checks holds the motion of a
        // single step.
        Engine::Object::DestroyImmediate(a->gameObject());
    }
}

// The Quiet on the machine carries the reference, and the QuietBelow on the state carries the
// plain values. Tag is set on neither, so it shows the class default.
const char* Settings = R"({
  "clips": [ { "name": "one", "length": 1 } ],
  "layers": [ { "name": "BASE", "stateMachine": {
    "behaviours": [ { "type": "AnimationTest.Hook.Quiet", "fields": { "Target": "path:Glove" } } ],
    "states": [ { "name": "S", "clip": "one", "behaviours": [
      { "type": "AnimationTest.Hook.QuietBelow", "fields": { "Pace": 2.5, "Marks": [4, 5], "Depth": 3 } } ] } ] } } ]
})";

// Copies the settings out of a behaviour so that one == compares the four of them together.
struct Seen {
    float pace;
    std::string tag;
    std::vector<int> marks;
    int depth;
    bool operator==(const Seen&) const = default;
};

Seen SettingsOf(const Animator& a) {
    const QuietBelow* b = a.GetBehaviour<QuietBelow>();
    // Without the behaviour the result is zeros and empty values, which can't equal the expected
    // 2.5 and 3, so the test fails by comparison and not on a null pointer.
    return b ? Seen{b->Pace, b->Tag, b->Marks, b->Depth} : Seen{};
}

TEST_F(Hooks, EveryAnimatorGetsTheControllersSettingsWhateverAnotherDidWithItsOwn) {
    auto controller = Controller(Settings);
    const Seen expected{2.5f, "default", {4, 5}, 3};
    Animator* first = Actor(controller, "First");
    ASSERT_EQ(SettingsOf(*first), expected);
    // Game code changes its instance once it has it; the animators made after must not see it.
    QuietBelow* changed = first->GetBehaviour<QuietBelow>();
    // The vector is changed along with the plain members. If the animators shared one instance,
    // the later ones would show 9, "changed", {4, 5, 6} and 7.
    changed->Pace = 9.0f;
    changed->Tag = "changed";
    changed->Marks.push_back(6);
    changed->Depth = 7;
    for (const char* name : {"Second", "Third"}) {
        Animator* next = Actor(controller, name);
        EXPECT_EQ(SettingsOf(*next), expected) << name;
    }
}

TEST_F(Hooks, ReferencesInSettingsResolveAgainstEachAnimatorsOwnObject) {
    auto controller = Controller(Settings);
    std::vector<std::pair<Animator*, Engine::GameObject*>> actors;
    for (const char* name : {"First", "Second"}) {
        Animator* a = Actor(controller, name);
        Engine::GameObject* glove = Engine::GameObject::Create("Glove");
        // Two gloves of the same name exist by the time of the checks, so a search beyond the
        // animator's own object could give both animators the same one.
        glove->transform()->SetParent(a->transform());
        actors.emplace_back(a, glove);
    }
    for (const auto& [animator, glove] : actors) {
        std::vector<Quiet*> quiet = animator->GetBehaviours<Quiet>();
        // GetBehaviours<Quiet> returns derived classes too, hence two: the machine's Quiet and the
        // state's QuietBelow.
        ASSERT_EQ(quiet.size(), 2u);
        // The order of the two is not relied on: if the first is a QuietBelow, the machine's is
        // the second.
        const Quiet* machine = dynamic_cast<QuietBelow*>(quiet[0]) ? quiet[1] : quiet[0];
        EXPECT_EQ(machine->Target.get(), glove) << animator->name();
    }
}

TEST_F(Hooks, ABadSettingIsLoggedForEveryAnimator) {
    Engine::LogCapture log;
    auto controller = Controller(R"({
      "clips": [ { "name": "one", "length": 1 } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [ { "name": "S", "clip": "one", "behaviours": [
        { "type": "AnimationTest.Hook.Quiet", "fields": { "Pace": "fast", "Tag": "kept" } } ] } ] } } ] })");
    for (const char* name : {"First", "Second"}) {
        Animator* a = Actor(controller, name);
        // One bad value must not cost the behaviour its other settings. Pace can't take a string,
        // but the instance exists and Tag is set.
        ASSERT_NE(a->GetBehaviour<Quiet>(), nullptr);
        EXPECT_EQ(a->GetBehaviour<Quiet>()->Tag, "kept");
    }
    size_t paceErrors = 0;
    // A message that mentions Pace adds 1 and another adds 0. Two animators on one controller must
    // give 2, so logging the error once for the controller would not be enough.
    for (const std::string& m : log.Messages(Engine::LogType::Error)) paceErrors += m.find("Pace") != std::string::npos;
    EXPECT_EQ(paceErrors, 2u);
}

}  // namespace
