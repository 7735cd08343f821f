/*
 * Checks how state machine behaviours are created from a controller, when a step calls them, and
 * what happens when they fail, swap the controller or destroy their own animator. Small behaviour
 * classes are registered under text names, which the controller JSON in the tests refers to. The
 * tests build an actor, step it, and compare the journal or the fields of its behaviours. The last
 * test needs no animator: it checks that a controller asset is compiled once and its graph shared.
 * Order matters throughout, since journals are compared line by line and calls follow the order in
 * which behaviours are listed.
 */
#include "tests/engine/animation/AnimationTestSupport.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/object/Methods.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace AnimationTest;
using Engine::Animator;
using Engine::Vector3;

namespace AnimationTest {

// Fields of the kinds controllers set on behaviours.
class Tuned : public Engine::StateMachineBehaviour {
public:
    // The defaults differ from the values the controllers here give, so a field that was set can
    // be told from one left alone.
    float Angle = 0.0f;
    float StartTime = 0.0f;
    float EndTime = 1.0f;
    bool PosChange = false;
    int Type = -1;
    Vector3 startPos;
    std::string Tag;
    Engine::Ref<Engine::GameObject> Target;
};

// The strings are the keys a controller uses under "fields". A key without an entry here, such as
// "Unknown" in a later test, is logged as an error.
VESK_TYPE(Tuned, "AnimationTest.Tuned", Engine::StateMachineBehaviour) {
    f.Field("Angle", &Tuned::Angle);
    f.Field("StartTime", &Tuned::StartTime);
    f.Field("EndTime", &Tuned::EndTime);
    f.Field("PosChange", &Tuned::PosChange);
    f.Field("Type", &Tuned::Type);
    f.Field("startPos", &Tuned::startPos);
    f.Field("Tag", &Tuned::Tag);
    f.Field("Target", &Tuned::Target);
}

// Writes where in a step each of its calls comes.
class OrderProbe : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const Engine::AnimatorStateInfo&, int) override { Note("Enter"); }
    void OnStateUpdate(Animator&, const Engine::AnimatorStateInfo&, int) override { Note("Update"); }
    void OnStateMove(Animator&, const Engine::AnimatorStateInfo&, int) override { Note("Move"); }
    void OnStateIK(Animator& animator, const Engine::AnimatorStateInfo&, int layer) override {
        Note("IK(" + std::to_string(layer) + ")");
        animator.SetLookAtPosition({1, 2, 3});
        animator.SetLookAtWeight(0.7f);
        // Turns the rotation the animator has at the time of the call, rather than replacing it.
        animator.SetBodyRotation(Engine::Quaternion::Euler(0, 30, 0) * animator.bodyRotation());
    }
};

VESK_TYPE(OrderProbe, "AnimationTest.OrderProbe", Engine::StateMachineBehaviour) {}

// Misbehaves on entry, as a game behaviour with a bug might.
class Thrower : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const Engine::AnimatorStateInfo&, int) override { throw std::runtime_error("broken"); }
};

VESK_TYPE(Thrower, "AnimationTest.Thrower", Engine::StateMachineBehaviour) {}

// Swaps its animator's controller from inside a step.
class Swapper : public Engine::StateMachineBehaviour {
public:
    std::shared_ptr<Engine::RuntimeAnimatorController> next;
    void OnStateEnter(Animator& animator, const Engine::AnimatorStateInfo&, int) override {
        // With next left empty the controller stays as it is.
        if (next) animator.SetRuntimeAnimatorController(next);
        // Written after the swap, so the journal shows that the running call reaches its end even
        // though its controller has been exchanged.
        Note("swapped");
    }
};

VESK_TYPE(Swapper, "AnimationTest.Swapper", Engine::StateMachineBehaviour) {}

// Keeps what its states did, as the fielders' behaviours keep their timers and targets.
class Counter : public Engine::StateMachineBehaviour {
public:
    int entered = 0;
    std::vector<int> seen;
    void OnStateEnter(Animator&, const Engine::AnimatorStateInfo&, int) override {
        ++entered;
        seen.push_back(entered);
    }
};

// No field is registered, so a controller can't set entered or seen. They test that state private
// to the class is renewed as well.
VESK_TYPE(Counter, "AnimationTest.Counter", Engine::StateMachineBehaviour) {}

// Destroys its animator's object in the hook that At names, as a behaviour that ends a figure's
// part in a play might.
class Wrecker : public Engine::StateMachineBehaviour {
public:
    std::string At;
    void OnStateEnter(Animator& animator, const Engine::AnimatorStateInfo&, int) override { Wreck(animator, "Enter"); }
    void OnStateMove(Animator& animator, const Engine::AnimatorStateInfo&, int) override { Wreck(animator, "Move"); }
    void OnStateIK(Animator& animator, const Engine::AnimatorStateInfo&, int) override { Wreck(animator, "IK"); }

private:
    void Wreck(Animator& animator, const char* hook) const {
        // The value "event" matches none of the three hooks, so in that case the behaviour does
        // nothing and EventWrecker does the destroying.
        if (At != hook) return;
        Note("wreck");
        // Has to stay the last statement, as the animator must not be used once its object is
        // destroyed.
        Engine::Object::DestroyImmediate(animator.gameObject());
    }
};

VESK_TYPE(Wrecker, "AnimationTest.Wrecker", Engine::StateMachineBehaviour) { f.Field("At", &Wrecker::At); }

// Receives the clip's "Wreck" event and, when armed, destroys its object.
class EventWrecker : public Engine::MonoBehaviour {
public:
    // Off by default, so the receiver can be on the actor in each case and still act only in the
    // one meant for it.
    bool armed = false;
    void Wreck() {
        if (!armed) return;
        Note("wreck");
        Engine::Object::DestroyImmediate(gameObject());
    }
};

// Clip events name their function as text, so the method is registered during static
// initialization, before any test plays a clip.
[[maybe_unused]] const bool wreckerMethods = [] {
    Engine::Methods<EventWrecker>::Register("Wreck", &EventWrecker::Wreck);
    return true;
}();

}  // namespace AnimationTest

namespace {

// Turn is listed first and is the state the animator starts in. One Tuned belongs to the machine
// and one to the state, told apart by Tag, and the event at time 0 fires in the first step only.
const char* Calibrated = R"({
  "clips": [ { "name": "one", "length": 1, "events": [ { "time": 0, "function": "Tick" } ] } ],
  "layers": [ { "name": "DEFENDER", "ikPass": true, "stateMachine": {
    "behaviours": [ { "type": "AnimationTest.Tuned", "fields": { "Tag": "machine" } } ],
    "states": [
      { "name": "Turn", "clip": "one", "behaviours": [
          { "type": "AnimationTest.Tuned", "fields": { "Angle": -45.5, "StartTime": 0.2, "EndTime": 0.7, "PosChange": true,
                                                         "Type": 3, "startPos": [1, 2, 3], "Tag": "turn", "Target": "path:Glove" } },
          { "type": "AnimationTest.OrderProbe" } ] },
      { "name": "Other", "clip": "one" } ] } } ]
})";

using Behaviours = AnimatorFixture;

TEST_F(Behaviours, TakeTheirFieldValuesFromTheControllerOneInstancePerAnimator) {
    auto controller = Controller(Calibrated);
    Animator* first = Actor(controller, "First");
    Engine::GameObject* glove = Engine::GameObject::Create("Glove");
    // The glove is made and parented after Actor has set the controller, so "path:Glove" has to
    // find an object that did not exist at that moment.
    glove->transform()->SetParent(first->transform());
    Animator* second = Actor(controller, "Second");

    std::vector<Tuned*> tuned = first->GetBehaviours<Tuned>();
    ASSERT_EQ(tuned.size(), 2u);
    // Accepts either order of the two instances; Tag tells which is which.
    const Tuned* turn = tuned[0]->Tag == "turn" ? tuned[0] : tuned[1];
    EXPECT_FLOAT_EQ(turn->Angle, -45.5f);
    EXPECT_FLOAT_EQ(turn->StartTime, 0.2f);
    EXPECT_FLOAT_EQ(turn->EndTime, 0.7f);
    EXPECT_TRUE(turn->PosChange);
    EXPECT_EQ(turn->Type, 3);
    EXPECT_EQ(turn->startPos, Vector3(1, 2, 3));
    EXPECT_EQ(turn->Target.get(), glove);
    const Tuned* machine = tuned[0] == turn ? tuned[1] : tuned[0];
    EXPECT_FLOAT_EQ(machine->EndTime, 1.0f);  // not set in the controller: the class default

    // The other animator has instances of its own.
    Tuned* secondTurn = second->GetBehaviour<Tuned>();
    ASSERT_NE(secondTurn, nullptr);
    EXPECT_NE(secondTurn, tuned[0]);
    EXPECT_NE(secondTurn, tuned[1]);
    EXPECT_EQ(second->GetBehaviours(Animator::StringToHash("DEFENDER.Turn"), 0).size(), 3u);  // two own, one of the machine
}

TEST_F(Behaviours, AStepRunsTransitionsCallsRootMotionEventsAndIKInThatOrder) {
    Animator* a = Actor(Controller(Calibrated));
    Steps(*a, 2, 0.1f);
    // The step that enters a state makes no Update call for it, so Update first appears in the
    // second step. By then the clip runs from 0.1 to 0.2, past the event at time 0, and Tick() is
    // not repeated.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"|", "Enter", "Move", "Tick()", "IK(0)", "|", "Update", "Move", "IK(0)"}));
    EXPECT_EQ(a->lookAtPosition(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(a->lookAtWeight(), 0.7f);
    // Still 30 degrees after two IK calls that each turn by 30, so the turn does not add up from
    // step to step.
    EXPECT_NEAR(a->bodyRotation().eulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(Behaviours, WithoutAnIKPassNoIKCallIsMade) {
    std::string doc = Calibrated;
    // The count 14 is the length of the text searched for and must change with it. If the text
    // were not found, replace would throw std::out_of_range and the test would fail.
    doc.replace(doc.find("\"ikPass\": true"), 14, "\"ikPass\": false");
    Animator* a = Actor(Controller(doc));
    Steps(*a, 1, 0.1f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"|", "Enter", "Move", "Tick()"}));
    // OrderProbe sets the weight to 0.7 only in its IK call, so 0 confirms that the call was not
    // made.
    EXPECT_FLOAT_EQ(a->lookAtWeight(), 0.0f);
}

// Object code that destroys the animator's object ends the step there: nothing after it in the
// step is called, and nothing of the animator is touched.
TEST_F(Behaviours, AStepEndsWhereTheObjectCodeItCalledDestroyedTheAnimator) {
    // Wrecker is listed before OrderProbe, so each hook reaches it first. With "Enter" OrderProbe
    // writes nothing; with "Move" its Enter is already noted. With "IK" both events have been
    // delivered, but the unarmed receiver leaves no line, so "wreck" comes from the behaviour and
    // no "IK(0)" follows.
    const struct {
        const char* at;
        std::vector<std::string> journal;
    } cases[] = {
        {"Enter", {"|", "wreck"}},
        {"Move", {"|", "Enter", "wreck"}},
        {"event", {"|", "Enter", "Move", "Tick()", "wreck"}},
        {"IK", {"|", "Enter", "Move", "Tick()", "wreck"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        Animator* a = Actor(Controller(std::string(R"({
          "clips": [ { "name": "one", "length": 1, "events": [ { "time": 0, "function": "Tick" }, { "time": 0, "function": "Wreck" } ] } ],
          "layers": [ { "name": "BASE", "ikPass": true, "stateMachine": { "states": [
            { "name": "S", "clip": "one", "behaviours": [ { "type": "AnimationTest.Wrecker", "fields": { "At": ")") +
                                      c.at + R"(" } }, { "type": "AnimationTest.OrderProbe" } ] } ] } } ] })"));
        a->gameObject()->AddComponent<EventWrecker>()->armed = std::string(c.at) == "event";
        // The reference reads as null once the object is destroyed, whereas a raw pointer would
        // dangle.
        const Engine::Ref<Engine::GameObject> figure(a->gameObject());
        // Exactly one step: a second pass of the loop in Steps would call Update on the destroyed
        // animator.
        Steps(*a, 1, 0.1f);
        EXPECT_EQ(TakeJournal(), c.journal);
        EXPECT_EQ(figure.get(), nullptr);
    }
}

TEST_F(Behaviours, BadBehavioursAndFieldsAreLoggedAndTheRestPlays) {
    // Opened before the controller is built, so errors logged while loading are captured along
    // with those of the step.
    Engine::LogCapture log;
    Animator* a = Actor(Controller(R"({
      "clips": [ { "name": "one", "length": 1 } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [ { "name": "S", "clip": "one", "behaviours": [
        { "type": "AnimationTest.Nobody" },
        { "type": "AnimationTest.Thrower" },
        { "type": "AnimationTest.Tuned", "fields": { "Angle": "steep", "Type": 2, "Unknown": 1 } },
        { "type": "AnimationTest.OrderProbe" } ] } ] } } ] })"));
    a->Update(0.1f);
    ASSERT_EQ(a->GetBehaviours<Tuned>().size(), 1u);
    // A bad field costs only itself: "steep" is no number, so Angle keeps its default 0, while
    // Type from the same object is applied.
    EXPECT_EQ(a->GetBehaviour<Tuned>()->Type, 2);
    EXPECT_FLOAT_EQ(a->GetBehaviour<Tuned>()->Angle, 0.0f);
    // OrderProbe is listed after the behaviour that throws and still gets its calls, so the
    // exception is caught for each behaviour and not for the step as a whole.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Enter", "Move"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "'AnimationTest.Nobody' is not a registered state machine behaviour"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Exception in AnimationTest::Thrower.OnStateEnter: broken"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Angle"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Unknown"));
}

TEST_F(Behaviours, AControllerSwappedFromInsideAStepEndsThatStepSafely) {
    const char* doc = R"({ "clips": [ { "name": "one", "length": 1, "events": [ { "time": 0, "function": "Tick" } ] } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [ { "name": "S", "clip": "one",
        "behaviours": [ { "type": "AnimationTest.Swapper" }, { "type": "AnimationTest.OrderProbe" } ] } ] } } ] })";
    auto other = Controller(Calibrated);
    Animator* a = Actor(Controller(doc));
    // The behaviours exist as soon as the controller is set, so the swap can be prepared before
    // the first step.
    a->GetBehaviour<Swapper>()->next = other;
    a->Update(0.1f);
    // Neither OrderProbe's calls nor the Tick event of the old controller follow the swap, and the
    // new controller does not start within the same step.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"swapped"}));
    a->Update(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("DEFENDER.Turn"));
    // The new controller starts from its beginning: Turn is entered and the event at time 0 fires.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Enter", "Move", "Tick()", "IK(0)"}));
}

// A figure goes back and forth between controllers; each time it takes one up again, its
// behaviours are as new ones would be, whether they were kept or made again.
TEST_F(Behaviours, AControllerTakenUpAgainGivesBehavioursAsNewOnes) {
    const char* doc = R"({ "clips": [ { "name": "one", "length": 1 } ],
      "layers": [ { "name": "DEFENDER", "stateMachine": {
        "behaviours": [ { "type": "AnimationTest.Counter" } ],
        "states": [ { "name": "Turn", "clip": "one", "behaviours": [
          { "type": "AnimationTest.Tuned", "fields": { "Angle": 12.5, "Tag": "turn" } },
          { "type": "AnimationTest.Tuned", "fields": { "Type": 4, "Target": "path:Glove" } },
          { "type": "AnimationTest.OrderProbe" } ] } ] } } ] })";
    auto defence = Controller(doc);
    auto offence = Controller(Calibrated);
    // Each time the controller is taken up it is wrapped in a new override object, so only the
    // wrapped controller is the same from round to round.
    Animator* a = Actor(std::make_shared<Engine::AnimatorOverrideController>(defence));
    Engine::GameObject* glove = Engine::GameObject::Create("Glove");
    glove->transform()->SetParent(a->transform());

    // The first round sees behaviours made for the first time, and the later two see what comes
    // back after the changes made at the end of the round before.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        a->Update(0.1f);
        std::vector<Tuned*> tuned = a->GetBehaviours<Tuned>();
        ASSERT_EQ(tuned.size(), 2u);
        EXPECT_FLOAT_EQ(tuned[0]->Angle, 12.5f);
        EXPECT_EQ(tuned[0]->Tag, "turn");
        EXPECT_EQ(tuned[0]->Type, -1);
        EXPECT_EQ(tuned[1]->Type, 4);
        EXPECT_EQ(tuned[1]->Target.get(), glove);
        Counter* counter = a->GetBehaviour<Counter>();
        ASSERT_NE(counter, nullptr);
        // One step enters one state, so a count of 1 in each round means the counter began at 0
        // again.
        EXPECT_EQ(counter->entered, 1);
        EXPECT_EQ(counter->seen, std::vector<int>{1});
        // What a round leaves behind must not reach the next one.
        tuned[0]->Angle = 99.0f;
        tuned[0]->Tag = "changed";
        tuned[1]->Type = 7;
        // Forty entries of 9 could not be mistaken for the single 1 a new counter holds after its
        // first step.
        counter->seen.assign(40, 9);
        a->SetRuntimeAnimatorController(offence);
        a->Update(0.1f);
        ASSERT_EQ(a->GetBehaviours<Tuned>().size(), 2u);
        // The machine's Tuned comes before the one of the state, and its tag shows that the other
        // controller's behaviours are now in place.
        EXPECT_EQ(a->GetBehaviours<Tuned>()[0]->Tag, "machine");
        a->SetRuntimeAnimatorController(std::make_shared<Engine::AnimatorOverrideController>(defence));
    }
    TakeJournal();
}

TEST(ControllerCache, AnAssetsControllerIsCompiledOnceEvenAfterEveryUserLetItGo) {
    auto asset = std::make_shared<Engine::ControllerAsset>("Fielder", nlohmann::json::parse(Calibrated));
    auto first = Engine::AnimatorController::FromAsset(asset);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Engine::AnimatorController::FromAsset(asset), first);
    // A weak pointer does not keep the graph alive, so it can show whether something else does
    // after first is released.
    std::weak_ptr<const Engine::ControllerGraph> graph = first->graph();
    first.reset();
    auto again = Engine::AnimatorController::FromAsset(asset);
    ASSERT_NE(again, nullptr);
    // Had the graph gone with its last user, lock() would give null and differ from the graph in
    // use now. Equality means it was kept, not compiled a second time.
    EXPECT_EQ(again->graph(), graph.lock());
    EXPECT_EQ(again->asset(), asset);
    EXPECT_EQ(again->name(), "Fielder");

    // Another asset of the same document is compiled for itself.
    auto other = std::make_shared<Engine::ControllerAsset>("Fielder", nlohmann::json::parse(Calibrated));
    // Name and document are equal, so only the identity of the asset object can tell the two
    // graphs apart.
    EXPECT_NE(Engine::AnimatorController::FromAsset(other)->graph(), again->graph());
}

}  // namespace
