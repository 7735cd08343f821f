#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <vector>

namespace AnimationTest {

// What behaviours and event receivers saw, in order.
std::vector<std::string>& Journal();
void Note(std::string line);
std::vector<std::string> TakeJournal();

// State and state machine names by hash, so journal lines can name what a hash stands for.
void Name(std::initializer_list<const char*> names);
std::string NameOf(int hash);

// Writes each call it gets as "<label>.<Call>(<state or machine name>)".
class JournalBehaviour : public Engine::StateMachineBehaviour {
public:
    std::string label;
    bool journalUpdates = true;

    void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& info, int) override;
    void OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& info, int) override;
    void OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& info, int) override;
    void OnStateMachineEnter(Engine::Animator&, int hash) override;
    void OnStateMachineExit(Engine::Animator&, int hash) override;
};

// Receives clip events: "Tick()", "Hit(3)", "Weigh(0.5)", "Say(text)", "Grab(name)".
class EventProbe : public Engine::MonoBehaviour {
public:
    void Tick();
    void Hit(int value);
    void Weigh(float value);
    void Say(const std::string& text);
    void Grab(Engine::Object* object);
};

// An empty engine for each test, a quiet console, an empty journal.
class AnimatorFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A controller from JSON text; the test fails when it does not compile.
    static std::shared_ptr<Engine::AnimatorController> Controller(const std::string& json);
    // An object named "Actor" with an animator playing the controller, and an event probe.
    static Engine::Animator* Actor(const std::shared_ptr<Engine::RuntimeAnimatorController>& controller,
                                   const std::string& name = "Actor");
    // Steps by hand, writing "|" to the journal before each step.
    static void Steps(Engine::Animator& animator, int count, float seconds);
};

}  // namespace AnimationTest
