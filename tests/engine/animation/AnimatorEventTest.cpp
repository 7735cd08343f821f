/*
 * Checks when animation events reach their receivers and with which argument. Each test builds an
 * actor from the controller text below, steps its animator by hand and compares the journal that
 * the receiver's methods fill. Steps puts a "|" in the journal before each step, which shows the
 * step an event belongs to.
 */
#include "tests/engine/animation/AnimationTestSupport.h"

#include "engine/object/Transform.h"

namespace AnimatorEventTestLocal {

using namespace AnimationTest;
using Engine::Animator;

namespace {

const char* Swing = R"({
  "clips": [
    { "name": "swing", "length": 1, "events": [ { "time": 0, "function": "Tick" }, { "time": 0.5, "function": "Hit", "int": 3 },
                                                { "time": 1, "function": "Say", "text": "end" } ] },
    { "name": "walk", "length": 0.5, "loop": true, "events": [ { "time": 0.25, "function": "Hit", "int": 1 } ] },
    { "name": "after", "length": 1, "events": [ { "time": 0, "function": "Say", "text": "after" } ] },
    { "name": "args", "length": 1, "events": [
        { "time": 0.1, "function": "Hit", "int": 7, "float": 0.5, "text": "x", "object": "path:Ball" },
        { "time": 0.2, "function": "Weigh", "int": 7, "float": 0.5, "text": "x", "object": "path:Ball" },
        { "time": 0.3, "function": "Say", "int": 7, "float": 0.5, "text": "x", "object": "path:Ball" },
        { "time": 0.4, "function": "Grab", "int": 7, "float": 0.5, "text": "x", "object": "path:Ball" },
        { "time": 0.5, "function": "Tick", "int": 7, "float": 0.5, "text": "x", "object": "path:Ball" },
        { "time": 0.6, "function": "Nobody" } ] } ],
  "layers": [ { "name": "BASE", "stateMachine": { "states": [
    { "name": "Swing", "clip": "swing", "transitions": [ { "to": "After", "exitTime": 1 } ] },
    { "name": "Walk", "clip": "walk" },
    { "name": "Args", "clip": "args" },
    { "name": "After", "clip": "after" } ] } } ]
})";

using Events = AnimatorFixture;

TEST_F(Events, EachEventFiresOnceAsItsTimeIsCrossedIncludingAtTheStartAndTheEnd) {
    Animator* a = Actor(Controller(Swing));
    // The steps end at 0.3, 0.6, 0.9, 1.2 and 1.5 s, so the first crosses the event at 0, the
    // second the one at 0.5 and the third none.
    Steps(*a, 5, 0.3f);
    // The exit at 1.0 ends Swing inside the fourth step: its last event still comes, then After's first.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"|", "Tick()", "|", "Hit(3)", "|", "|", "Say(end)", "Say(after)", "|"}));
}

TEST_F(Events, ALoopingClipFiresAtEveryPlayEvenSeveralInOneStep) {
    Animator* a = Actor(Controller(Swing));
    a->Play("Walk", 0, 0.0f);
    // Plays of 0.5 s, the event 0.25 s into each: at 0.25, 0.75, 1.25, 1.75, 2.25.
    const float steps[] = {0.2f, 0.6f, 1.6f};
    // The playhead ends at 0.2, 0.8 and 2.4 s, which puts no event in the first step, two in the
    // second and three in the third.
    for (float dt : steps) {
        Note("|");
        a->Update(dt);
    }
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"|", "|", "Hit(1)", "Hit(1)", "|", "Hit(1)", "Hit(1)", "Hit(1)"}));
}

TEST_F(Events, AReceiverGetsTheArgumentItsMethodTakes) {
    Engine::LogCapture log;
    Animator* a = Actor(Controller(Swing));
    Engine::GameObject* ball = Engine::GameObject::Create("Ball");
    // The ball joins the actor after the animator exists, so path:Ball has to be looked up later
    // than that.
    ball->transform()->SetParent(a->transform());
    a->Play("Args", 0, 0.0f);
    // One step of 1 s crosses the six events, which come out in time order. The first five carry
    // the same four arguments, and the method called decides which one it gets.
    a->Update(1.0f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Hit(7)", "Weigh(0.5)", "Say(x)", "Grab(Ball)", "Tick()"}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"AnimationEvent 'Nobody' on animation 'args' has no receiver on 'Actor'"}));
}

TEST_F(Events, AnEventAddedWhilePlayingFiresFromTheNextStep) {
    Animator* a = Actor(Controller(Swing));
    a->Play("Walk", 0, 0.0f);
    a->Update(0.1f);
    auto walk = a->runtimeAnimatorController()->FindClip("walk");
    Engine::AnimationEvent e;
    e.time = 0.2f;
    e.functionName = "Tick";
    walk->AddEvent(e);
    // This step runs from 0.1 to 0.3 s and so crosses the new event at 0.2 and the clip's own at
    // 0.25.
    a->Update(0.2f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Tick()", "Hit(1)"}));
    EXPECT_EQ(walk->eventCount(), 2);
}

TEST_F(Events, NoEventFiresWhilePausedOrWithEventsOff) {
    Animator* a = Actor(Controller(Swing));
    a->SetSpeed(0.0f);
    // At speed 0 time stands still, and even the event at 0 does not fire.
    Steps(*a, 2, 0.6f);
    a->SetSpeed(1.0f);
    a->SetFireEvents(false);
    // With the speed back, this step crosses the events at 0 and 0.5 and still notes nothing.
    Steps(*a, 1, 0.6f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"|", "|", "|"}));
}

}  // namespace

}  // namespace AnimatorEventTestLocal
