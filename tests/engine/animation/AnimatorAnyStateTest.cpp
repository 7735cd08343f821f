/*
 * Checks which any-state transition an animator takes when several could hold, and what becomes of
 * triggers and bools afterwards. The tests play the same board of states, set parameters between
 * steps, and read the target of the running blend through Next. Steps of 0.1 s leave the 0.5 s
 * blend running so that its target can be seen, while steps of 1.0 s finish it.
 */
#include "tests/engine/animation/AnimationTestSupport.h"

#include <functional>
#include <string>

namespace AnimatorAnyStateTestLocal {

using namespace AnimationTest;
using Engine::Animator;

namespace {

// Any-state transitions in list order: two behind triggers (one that also needs N == 1), one
// behind a float comparison only and one behind a bool. Each blends for 0.5 s, so the one
// chosen is still the next state after a short step.
std::string Board(const char* holdDefault = "false") {
    // The default is pasted in as a bare JSON literal, so it has to be text such as true or false.
    return std::string(R"({
  "parameters": [ { "name": "T1", "type": "Trigger" }, { "name": "T2", "type": "Trigger" },
                  { "name": "Hold", "type": "Bool", "default": )") +
           holdDefault + R"( }, { "name": "F", "type": "Float" }, { "name": "N", "type": "Int" } ],
  "clips": [ { "name": "loop", "length": 1, "loop": true } ],
  "layers": [ { "name": "BASE", "stateMachine": {
    "states": [ { "name": "Idle", "clip": "loop" }, { "name": "A", "clip": "loop" }, { "name": "B", "clip": "loop" },
                { "name": "X", "clip": "loop" }, { "name": "H", "clip": "loop" } ],
    "anyStateTransitions": [
      { "to": "A", "duration": 0.5, "canTransitionToSelf": false, "conditions": [ ["T2"], ["N", "Equals", 1] ] },
      { "to": "X", "duration": 0.5, "canTransitionToSelf": false, "conditions": [ ["F", "Greater", 1] ] },
      { "to": "B", "duration": 0.5, "canTransitionToSelf": false, "conditions": [ ["T1"] ] },
      { "to": "H", "duration": 0.5, "canTransitionToSelf": false, "conditions": [ ["Hold"] ] } ] } } ]
})";
}

// The state a blend leads to, or "-" outside one.
std::string Next(const Animator& a) {
    if (!a.IsInTransition(0)) return "-";
    for (const char* s : {"Idle", "A", "B", "X", "H"}) {
        if (a.GetNextAnimatorStateInfo(0).IsName(s)) return s;
    }
    // A blend to a state outside the list stays distinct from "-", which means no blend at all.
    return "?";
}

using AnyState = AnimatorFixture;

TEST_F(AnyState, TheFirstListedTransitionThatHoldsIsTakenWhateverOrderItsParametersWereSetIn) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* next;
    };
    // List order in the board decides, not the order of the calls. With T1 and F set, X wins
    // because it is listed before B; with Hold and T1 set, B wins because it is listed before H.
    const Case cases[] = {
        {"nothing set", [](Animator&) {}, "-"},
        {"T1", [](Animator& a) { a.SetTrigger("T1"); }, "B"},
        {"T2 and N", [](Animator& a) { a.SetTrigger("T2"); a.SetInteger("N", 1); }, "A"},
        {"T2 without N", [](Animator& a) { a.SetTrigger("T2"); }, "-"},
        {"T1 then T2", [](Animator& a) { a.SetTrigger("T1"); a.SetTrigger("T2"); a.SetInteger("N", 1); }, "A"},
        {"T1 and F", [](Animator& a) { a.SetTrigger("T1"); a.SetFloat("F", 2.0f); }, "X"},
        {"F and T2", [](Animator& a) { a.SetFloat("F", 2.0f); a.SetTrigger("T2"); a.SetInteger("N", 1); }, "A"},
        {"Hold", [](Animator& a) { a.SetBool("Hold", true); }, "H"},
        {"Hold then T1", [](Animator& a) { a.SetBool("Hold", true); a.SetTrigger("T1"); }, "B"},
        {"T1 set and reset", [](Animator& a) { a.SetTrigger("T1"); a.ResetTrigger("T1"); }, "-"},
        {"T1 as a bool", [](Animator& a) { a.SetBool("T1", true); }, "B"},
        {"every trigger reset, the bool kept",
         [](Animator& a) {
             a.SetTrigger("T1");
             a.SetTrigger("T2");
             a.SetInteger("N", 1);
             a.SetBool("Hold", true);
             // Clears T1 and T2 but not the bool, so of the transitions to A, B and H only the
             // last still holds, although N is 1.
             a.ResetTriggers();
         },
         "H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* a = Actor(Controller(Board()));
        // A first step with nothing set puts the animator in its starting state before the case
        // changes any parameter.
        a->Update(0.1f);
        c.set(*a);
        a->Update(0.1f);
        EXPECT_EQ(Next(*a), c.next);
        Engine::Application::Reset();
    }
}

TEST_F(AnyState, AGateLeftOnIsStillSeenAfterAnotherIsConsumed) {
    Animator* a = Actor(Controller(Board()));
    a->Update(0.1f);
    a->SetTrigger("T2");  // waits for N
    a->SetBool("Hold", true);
    a->SetTrigger("T1");
    a->SetBool("Hold", false);
    // Only T1 opens a transition here: T2 is on but N is still 0, and Hold was switched off again
    // before the step.
    a->Update(0.1f);
    EXPECT_EQ(Next(*a), "B");
    EXPECT_FALSE(a->GetBool("T1"));
    a->Update(1.0f);
    ASSERT_EQ(Next(*a), "-");
    ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));

    // T2 has stayed on since before the first blend, because a trigger is consumed only by a
    // transition that is taken. Setting N is therefore enough to reach A.
    a->SetInteger("N", 1);
    a->Update(0.1f);
    EXPECT_EQ(Next(*a), "A");
    EXPECT_FALSE(a->GetBool("T2"));

    // Taken and consumed: the same trigger set again works again.
    a->Update(1.0f);
    // N is still 1, but T2 was consumed on the way to A, so the transition to B is the one that
    // holds.
    a->SetTrigger("T1");
    a->Update(0.1f);
    EXPECT_EQ(Next(*a), "B");
}

TEST_F(AnyState, ABoolGateOnByDefaultOpensFromTheFirstStepAndAgainAfterRebind) {
    Animator* a = Actor(Controller(Board("true")));
    a->Update(0.1f);
    EXPECT_EQ(Next(*a), "H");
    a->SetBool("Hold", false);
    // Finishes the blend, leaving H as the current state. No transition here may lead to its own
    // state, so seeing H as the next state again takes both the default of Hold and the starting
    // state restored by Rebind.
    a->Update(1.0f);
    a->Rebind();
    a->Update(0.1f);
    EXPECT_EQ(Next(*a), "H");
}

}  // namespace

}  // namespace AnimatorAnyStateTestLocal
