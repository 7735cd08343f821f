/*
 * Lets animator tests compare what happened in a step as lines of text. The behaviour and the
 * event receiver write to one journal shared by the whole process, and tests read and empty it
 * with TakeJournal. Hashes are turned back into names through a second shared table that Name
 * fills, which has to happen before the call that is to be noted. The fixture resets the engine
 * and empties the journal around each test, but leaves the name table as it is.
 */
#include "tests/engine/animation/AnimationTestSupport.h"

#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <unordered_map>

namespace AnimationTest {

VESK_TYPE(JournalBehaviour, "AnimationTest.JournalBehaviour", Engine::StateMachineBehaviour) {
    f.Field("label", &JournalBehaviour::label);
    f.Field("journalUpdates", &JournalBehaviour::journalUpdates);
}

namespace {

// A function-local static is built on first use, so the table is ready even for a caller that runs
// during static initialization.
std::unordered_map<int, std::string>& Names() {
    static std::unordered_map<int, std::string> names;
    return names;
}

// Initializing this constant runs the registrations before any test starts; its value is not used.
[[maybe_unused]] const bool probeMethods = [] {
    Engine::Methods<EventProbe>::Register("Tick", &EventProbe::Tick);
    Engine::Methods<EventProbe>::Register("Hit", &EventProbe::Hit);
    Engine::Methods<EventProbe>::Register("Weigh", &EventProbe::Weigh);
    Engine::Methods<EventProbe>::Register("Say", &EventProbe::Say);
    Engine::Methods<EventProbe>::Register("Grab", &EventProbe::Grab);
    return true;
}();

}  // namespace

std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

void Note(std::string line) { Journal().push_back(std::move(line)); }

std::vector<std::string> TakeJournal() {
    std::vector<std::string> out = std::move(Journal());
    // A moved-from vector is valid but its contents are unspecified, so only this call guarantees
    // an empty journal.
    Journal().clear();
    return out;
}

void Name(std::initializer_list<const char*> names) {
    for (const char* n : names) Names()[Engine::Animator::StringToHash(n)] = n;
}

std::string NameOf(int hash) {
    const auto it = Names().find(hash);
    return it == Names().end() ? std::to_string(hash) : it->second;
}

void JournalBehaviour::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& info, int) {
    Note(label + ".Enter(" + NameOf(info.shortNameHash) + ")");
}
void JournalBehaviour::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& info, int) {
    if (journalUpdates) Note(label + ".Update(" + NameOf(info.shortNameHash) + ")");
}
void JournalBehaviour::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& info, int) {
    Note(label + ".Exit(" + NameOf(info.shortNameHash) + ")");
}
void JournalBehaviour::OnStateMachineEnter(Engine::Animator&, int hash) { Note(label + ".MachineEnter(" + NameOf(hash) + ")"); }
void JournalBehaviour::OnStateMachineExit(Engine::Animator&, int hash) { Note(label + ".MachineExit(" + NameOf(hash) + ")"); }

void EventProbe::Tick() { Note("Tick()"); }
void EventProbe::Hit(int value) { Note("Hit(" + std::to_string(value) + ")"); }
void EventProbe::Weigh(float value) {
    // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000".
    std::ostringstream out;
    out << "Weigh(" << value << ")";
    Note(out.str());
}
void EventProbe::Say(const std::string& text) { Note("Say(" + text + ")"); }
void EventProbe::Grab(Engine::Object* object) { Note("Grab(" + (object ? object->name() : std::string("null")) + ")"); }

void AnimatorFixture::SetUp() {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    TakeJournal();
}

void AnimatorFixture::TearDown() {
    Engine::Application::Reset();
    // Comes after the reset, so lines noted while the engine is being emptied are dropped too.
    TakeJournal();
    Engine::Debug::SetConsoleEnabled(true);
}

std::shared_ptr<Engine::AnimatorController> AnimatorFixture::Controller(const std::string& json) {
    auto controller = Engine::AnimatorController::FromJson(nlohmann::json::parse(json), "Test");
    // A failed EXPECT does not end the test, so a null controller still goes back to the caller.
    EXPECT_NE(controller, nullptr);
    return controller;
}

Engine::Animator* AnimatorFixture::Actor(const std::shared_ptr<Engine::RuntimeAnimatorController>& controller,
                                         const std::string& name) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    auto* animator = go->AddComponent<Engine::Animator>();
    go->AddComponent<EventProbe>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
}

void AnimatorFixture::Steps(Engine::Animator& animator, int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        Note("|");
        animator.Update(seconds);
    }
}

}  // namespace AnimationTest
