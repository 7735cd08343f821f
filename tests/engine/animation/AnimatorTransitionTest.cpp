/*
 * Drives animators built from inline JSON controllers through timed steps, and checks when a
 * transition is taken, how much of the step the next state gets and which behaviour calls are
 * journaled. Pitch gives a flat controller of three states, Field one with nested state machines;
 * a few tests bring their own document. The usual path is Controller, Actor, Update, then the
 * state info of layer 0. TakeJournal also empties the journal, so a test can call it to drop the
 * entries of its setup. Steps journals a "|" ahead of each step.
 */
#include "tests/engine/animation/AnimationTestSupport.h"

#include <cmath>

namespace AnimatorTransitionTestLocal {

using namespace AnimationTest;
using Engine::Animator;

namespace {

// Idle (looping, 1 s) --Go--> Throw (2 s) --exit 0.75--> End (0.5 s) --exit 1--> Idle.
std::string Pitch(const char* throwExit = R"("exitTime": 0.75)") {
    // throwExit is pasted inside the braces of Throw's only transition, so it must be bare JSON
    // members joined by commas. It replaces the default whole: a caller that wants a blend has to
    // give the exit time again beside the duration.
    return std::string(R"({
  "parameters": [ { "name": "Go", "type": "Trigger" }, { "name": "Run", "type": "Bool" } ],
  "clips": [ { "name": "idle", "length": 1, "loop": true }, { "name": "throw", "length": 2 },
             { "name": "end", "length": 0.5 } ],
  "layers": [ { "name": "BASE", "stateMachine": { "states": [
    { "name": "Idle", "clip": "idle", "behaviours": [ { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "idle" } } ],
      "transitions": [ { "to": "Throw", "conditions": [ ["Go"] ] },
                       { "to": "Throw", "exitTime": 0.5, "conditions": [ ["Run"] ] } ] },
    { "name": "Throw", "clip": "throw", "behaviours": [ { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "throw" } } ],
      "transitions": [ { "to": "End", )") + throwExit + R"( } ] },
    { "name": "End", "clip": "end", "behaviours": [ { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "end" } } ],
      "transitions": [ { "to": "Idle", "exitTime": 1 } ] } ] } } ]
})";
}

bool Is(const Animator& a, const char* state) { return a.GetCurrentAnimatorStateInfo(0).IsName(state); }

class Transitions : public AnimatorFixture {
protected:
    void SetUp() override {
        AnimatorFixture::SetUp();
        Name({"Idle", "Throw", "End", "Catch", "Dive", "Stagger", "A", "B", "BASE.FIELD", "BASE.FIELD.DEEP"});
    }
};

// An exit time is met at its own moment, not at the end of the step. At dt 0.4 the fourth step
// ends at 1.6 s, 0.1 s past the exit, so End must stand at 0.1 / 0.5 = 0.2; at dt 0.35 the fifth
// ends at 1.75 s and End stands at 0.5.
TEST_F(Transitions, AnExitTimeIsMetAtItsExactTimeAndTheRestOfTheStepGoesToTheNextState) {
    // Throw's exit time 0.75 is 1.5 s in; End is 0.5 s long.
    const float steps[] = {0.1f, 0.25f, 0.3f, 0.35f, 0.4f};
    for (const float dt : steps) {
        SCOPED_TRACE(dt);
        Animator* a = Actor(Controller(Pitch()));
        a->Play("Throw", 0, 0.0f);
        int n = 0;
        do {
            a->Update(dt);
            ++n;
        } while (Is(*a, "Throw") && n < 100);
        const double elapsed = n * static_cast<double>(dt);
        // 1.5 / 0.4 is 3.75, so 4 steps. The 1e-6 keeps a quotient that rounding leaves a hair
        // above a whole number from counting as one step more.
        EXPECT_EQ(n, static_cast<int>(std::ceil(1.5 / dt - 1e-6)));
        ASSERT_TRUE(Is(*a, "End"));
        EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, (elapsed - 1.5) / 0.5, 1e-5);
        Engine::Application::Reset();
    }
}

TEST_F(Transitions, ABlendStartsInsideTheStepThatCrossesTheExitTime) {
    Animator* a = Actor(Controller(Pitch(R"("exitTime": 0.75, "duration": 0.2)")));
    a->Play("Throw", 0, 0.0f);
    for (int i = 0; i < 4; ++i) a->Update(0.4f);  // 1.6 s: the exit time was met 0.1 s ago
    ASSERT_TRUE(a->IsInTransition(0));
    // The source stays the current state while both sides advance: Throw is at 1.6 / 2 = 0.8, and
    // End has had 0.1 s, which is 0.2 of its length and half of the 0.2 s blend.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f, 1e-5);
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("End"));
    EXPECT_NEAR(a->GetNextAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5);
    EXPECT_NEAR(a->GetAnimatorTransitionInfo(0).normalizedTime, 0.5f, 1e-5);
    a->Update(0.1f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(Is(*a, "End"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5);
}

TEST_F(Transitions, ATriggerIsConsumedByTheTransitionThatTakesItAndOtherwiseWaits) {
    Animator* a = Actor(Controller(Pitch()));
    a->Update(0.1f);
    a->SetTrigger("Go");
    a->SetTrigger("Go");
    a->Update(0.1f);
    EXPECT_TRUE(Is(*a, "Throw"));
    EXPECT_FALSE(a->GetBool("Go"));

    // Throw does not test Go: the trigger waits through Throw and End and sends Idle straight back.
    a->SetTrigger("Go");
    a->Update(1.6f);
    EXPECT_TRUE(Is(*a, "End"));
    EXPECT_TRUE(a->GetBool("Go"));
    // Throw stood at 0.1 s, so the 1.6 s step met its exit at 1.5 s and left End 0.2 s in. This
    // step finishes End after 0.3 s, enters Idle and takes Go at once: two transitions in one
    // Update, with Idle never seen from outside.
    a->Update(0.5f);
    EXPECT_TRUE(Is(*a, "Throw"));
    EXPECT_FALSE(a->GetBool("Go"));
}

TEST_F(Transitions, AResetTriggerIsNotTaken) {
    Animator* a = Actor(Controller(Pitch()));
    a->SetTrigger("Go");
    a->ResetTrigger("Go");
    a->Update(0.1f);
    EXPECT_TRUE(Is(*a, "Idle"));
}

TEST_F(Transitions, ALoopingStateMeetsAnExitTimeOnceEveryPlayAndOnlyWithItsConditionsThen) {
    Animator* a = Actor(Controller(Pitch()));
    a->Update(0.6f);  // Idle passed 0.5 with Run false
    a->SetBool("Run", true);
    // From 0.6 to 0.9 no exit time is crossed. In a looping state the moment at 0.5 is gone once
    // passed, so a condition that comes true later waits for the next play.
    a->Update(0.3f);
    EXPECT_TRUE(Is(*a, "Idle"));
    a->Update(0.7f);  // 1.6: the second play met 0.5 at 1.5
    ASSERT_TRUE(Is(*a, "Throw"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f, 1e-5);
}

// Without a loop there is no second play to wait for, so an exit time once passed stays met and
// just the condition is outstanding.
TEST_F(Transitions, APassedExitTimeOfAStateThatDoesNotLoopWaitsForItsConditions) {
    auto controller = Controller(R"({
      "parameters": [ { "name": "Done", "type": "Bool" } ],
      "clips": [ { "name": "once", "length": 1 } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [
        { "name": "A", "clip": "once", "transitions": [ { "to": "B", "exitTime": 0.5, "conditions": [ ["Done"] ] } ] },
        { "name": "B", "clip": "once" } ] } } ] })");
    Animator* a = Actor(controller);
    a->Update(3.0f);
    EXPECT_TRUE(Is(*a, "A"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f);  // goes on past its end
    a->SetBool("Done", true);
    a->Update(0.25f);
    EXPECT_TRUE(Is(*a, "B"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

// Go leads from Idle into FIELD, which starts in Catch, or in DEEP and its state Dive while Run is
// true. Run also opens DEEP's own transition to Catch, taken when Dive exits. FIELD has no
// transition of its own, so an exit from it starts the layer over in Idle, the first state. With
// journalUpdates false the per-step Update calls stay out of the expected lists.
const char* Field = R"({
  "parameters": [ { "name": "Hit", "type": "Trigger" }, { "name": "Down", "type": "Bool" },
                  { "name": "Go", "type": "Trigger" }, { "name": "Run", "type": "Bool" } ],
  "clips": [ { "name": "one", "length": 1 } ],
  "layers": [ { "name": "BASE", "stateMachine": {
    "anyStateTransitions": [ { "to": "Stagger", "conditions": [ ["Hit"] ] },
                             { "to": "Stagger", "conditions": [ ["Down"] ], "canTransitionToSelf": false } ],
    "states": [
      { "name": "Idle", "clip": "one", "behaviours": [ { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "idle", "journalUpdates": false } } ],
        "transitions": [ { "to": "FIELD", "conditions": [ ["Go"] ] } ] },
      { "name": "Stagger", "clip": "one", "behaviours": [ { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "stagger", "journalUpdates": false } } ],
        "transitions": [ { "to": "Idle", "exitTime": 1 } ] } ],
    "stateMachines": [ { "name": "FIELD", "defaultState": "Catch",
      "behaviours": [ { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "field", "journalUpdates": false } } ],
      "entryTransitions": [ { "to": "DEEP", "conditions": [ ["Run"] ] } ],
      "states": [ { "name": "Catch", "clip": "one", "behaviours": [ { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "catch", "journalUpdates": false } } ],
                    "transitions": [ { "exit": true, "exitTime": 1 } ] } ],
      "stateMachines": [ { "name": "DEEP",
        "behaviours": [ { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "deep", "journalUpdates": false } } ],
        "states": [ { "name": "Dive", "clip": "one", "transitions": [ { "exit": true, "exitTime": 1 } ] } ],
        "transitions": [ { "to": "Catch", "conditions": [ ["Run"] ] } ] } ] } ] } } ]
})";

TEST_F(Transitions, AnyStateTransitionsLeaveEveryStateAndMayRestartTheirTarget) {
    Animator* a = Actor(Controller(Field));
    a->Update(0.1f);
    TakeJournal();
    a->SetTrigger("Hit");
    a->Update(0.1f);
    a->SetTrigger("Hit");
    a->Update(0.1f);
    // The target is entered before the source is left, even when both are Stagger. The second Hit
    // restarts it, so its time is 0.1 and not 0.2.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"stagger.Enter(Stagger)", "idle.Exit(Idle)",
                                                        "stagger.Enter(Stagger)", "stagger.Exit(Stagger)"}));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5);

    // Not to itself: a held bool takes it there once.
    a->SetBool("Down", true);
    Steps(*a, 3, 0.1f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"|", "|", "|"}));
    // Down is true through all three steps, yet the time runs on from 0.1 to 0.4; a restart in
    // each step would leave it at 0.1.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5);
}

TEST_F(Transitions, NestedStateMachinesAreEnteredAndLeftWithTheirCallsInOrder) {
    Animator* a = Actor(Controller(Field));
    a->Update(0.1f);
    TakeJournal();
    a->SetTrigger("Go");
    Steps(*a, 1, 0.5f);
    EXPECT_TRUE(Is(*a, "Catch"));
    Steps(*a, 1, 0.6f);  // Catch ends 0.5 s in, leaves FIELD by its exit and the layer starts over in Idle
    EXPECT_TRUE(Is(*a, "Idle"));
    // A machine is entered before the state inside it, and the old state is left last. FIELD's
    // behaviour also hears the calls of the states below it, after the state's own behaviour.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{
                                 "|", "field.MachineEnter(BASE.FIELD)", "catch.Enter(Catch)", "field.Enter(Catch)",
                                 "idle.Exit(Idle)",
                                 "|", "field.MachineExit(BASE.FIELD)", "idle.Enter(Idle)", "catch.Exit(Catch)",
                                 "field.Exit(Catch)"}));

    // An entry transition leads one level deeper; the deep machine's way out leads back to Catch.
    a->SetBool("Run", true);
    a->SetTrigger("Go");
    Steps(*a, 1, 0.1f);
    EXPECT_TRUE(Is(*a, "Dive"));
    Steps(*a, 1, 1.0f);
    EXPECT_TRUE(Is(*a, "Catch"));
    // Dive ends 0.9 s into the second step and hands over to Catch, which is still inside FIELD.
    // So BASE.FIELD itself gets no MachineExit; field just hears the one of its child DEEP, after
    // deep does.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{
                                 "|", "field.MachineEnter(BASE.FIELD)", "deep.MachineEnter(BASE.FIELD.DEEP)",
                                 "field.MachineEnter(BASE.FIELD.DEEP)", "deep.Enter(Dive)", "field.Enter(Dive)",
                                 "idle.Exit(Idle)",
                                 "|", "deep.MachineExit(BASE.FIELD.DEEP)", "field.MachineExit(BASE.FIELD.DEEP)",
                                 "catch.Enter(Catch)", "field.Enter(Catch)", "deep.Exit(Dive)", "field.Exit(Dive)"}));
}

TEST_F(Transitions, BehaviourCallsAcrossABlendComeInStepOrder) {
    auto controller = Controller(R"({
      "clips": [ { "name": "one", "length": 1 } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [
        { "name": "A", "clip": "one", "behaviours": [ { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "a" } } ],
          "transitions": [ { "to": "B", "exitTime": 0.25, "duration": 0.2 } ] },
        { "name": "B", "clip": "one", "behaviours": [ { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "b" } } ] } ] } } ] })");
    Animator* a = Actor(controller);
    Steps(*a, 6, 0.1f);
    // The exit at 0.25 s falls in the third step, and the 0.2 s blend ends at 0.45 s, in the
    // fifth. A state gets no Update in the step that enters it or in the one that exits it;
    // between those, both sides are updated, the source first.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"|", "a.Enter(A)",
                                                        "|", "a.Update(A)",
                                                        "|", "b.Enter(B)", "a.Update(A)",
                                                        "|", "a.Update(A)", "b.Update(B)",
                                                        "|", "a.Exit(A)", "b.Update(B)",
                                                        "|", "b.Update(B)"}));
}

TEST_F(Transitions, FixedAndRelativeDurationsBlendOverSecondsOrThePartOfTheStateLength) {
    struct Case {
        const char* timing;
        float secondsToFinish;
    };
    // The source is 2 s long at speed 1: a relative 0.25 is 0.5 s.
    const Case cases[] = {{R"("duration": 0.25, "fixedDuration": true)", 0.25f},
                          {R"("duration": 0.25, "fixedDuration": false)", 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timing);
        auto controller = Controller(std::string(R"({ "clips": [ { "name": "two", "length": 2 } ],
          "layers": [ { "name": "BASE", "stateMachine": { "states": [
            { "name": "A", "clip": "two", "transitions": [ { "to": "B", "exitTime": 0, )") + c.timing + R"( } ] },
            { "name": "B", "clip": "two" } ] } } ] })");
        Animator* a = Actor(controller);
        // exitTime 0 starts the blend with the first step, so half of secondsToFinish must read as
        // 0.5 and the other half must complete it.
        a->Update(c.secondsToFinish * 0.5f);
        EXPECT_TRUE(a->IsInTransition(0));
        EXPECT_NEAR(a->GetAnimatorTransitionInfo(0).normalizedTime, 0.5f, 1e-5);
        a->Update(c.secondsToFinish * 0.5f);
        EXPECT_FALSE(a->IsInTransition(0));
        EXPECT_TRUE(Is(*a, "B"));
        Engine::Application::Reset();
    }
}

TEST_F(Transitions, ZeroSpeedPausesTimeTransitionsAndCalls) {
    Animator* a = Actor(Controller(Pitch()));
    a->Update(0.3f);
    TakeJournal();
    // At speed 0 even the behaviours' Update calls stop: the three steps journal just their
    // separators, and Go stays set without being taken.
    a->SetSpeed(0.0f);
    a->SetTrigger("Go");
    Steps(*a, 3, 0.5f);
    EXPECT_TRUE(Is(*a, "Idle"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-6);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"|", "|", "|"}));
    a->SetSpeed(2.0f);
    // 0.25 s at speed 2 is 0.5 s of play. Go is taken at the start, so Throw gets all of it: 0.5 /
    // 2 = 0.25.
    a->Update(0.25f);
    EXPECT_TRUE(Is(*a, "Throw"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6);
}

}  // namespace

}  // namespace AnimatorTransitionTestLocal
