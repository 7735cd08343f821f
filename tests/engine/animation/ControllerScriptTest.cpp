/*
 * Checks the text form of controllers: ControllerScript::Compile turns declarations, one a line,
 * into the JSON that AnimatorController::FromJson loads, or logs the line at fault and returns no
 * document. The tests compare and play a compiled document, go through the error messages, hold
 * the sample's committed JSON against its description, and play that JSON from a prefab.
 * RunnerProbe receives the sample's clip events by name and notes them in the journal that the
 * last test reads.
 */
#include "tests/engine/animation/AnimationTestSupport.h"

#include "engine/animation/ControllerScript.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/Resources.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/platform/AtomicFile.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/Prefab.h"

#include <nlohmann/json.hpp>

#include <filesystem>

using namespace AnimationTest;
using Engine::ControllerScript;
using Engine::LogType;
using nlohmann::json;

namespace AnimationTest {

// Receives the clip events of the sample: an event's int arrives as foot, its text as where, and
// each call leaves one journal entry.
class RunnerProbe : public Engine::MonoBehaviour {
public:
    void OnFootStep(int foot) { Note("step " + std::to_string(foot)); }
    void OnSlideEnd(const std::string& where) { Note("slide end at " + where); }
};

VESK_COMPONENT(RunnerProbe, "AnimationTest.RunnerProbe", Engine::MonoBehaviour) {}

// Clip events name their method as text; this ties the names to the member functions during static
// initialisation, before a test runs. The bool carries no meaning and just gives the lambda a
// place to run.
[[maybe_unused]] const bool runnerProbeMethods = [] {
    Engine::Methods<RunnerProbe>::Register("OnFootStep", &RunnerProbe::OnFootStep);
    Engine::Methods<RunnerProbe>::Register("OnSlideEnd", &RunnerProbe::OnSlideEnd);
    return true;
}();

}  // namespace AnimationTest

namespace {

const std::filesystem::path Source = VESK_SOURCE_DIR;

using Script = AnimatorFixture;

TEST_F(Script, ADescriptionBecomesTheControllerDocument) {
    // A dotted path creates the machines it passes through, so CATCHER and C_RETURN need no line
    // of their own. In "exit exit 0.9" the first word is the target and the second announces the
    // exit time. "fixed 0.2" writes the duration alone, while "relative 0.25" adds fixedDuration
    // false. A bare bCatch becomes a condition without a mode, and !bCatch becomes IfNot.
    const char* text = R"(
controller Catcher   # the catcher's return throws
param bCatch bool
param Kind int 2
layer DEFENDER weight 1 ik
clip throw 1.5 move 0,0,1 turn 0,90,0
event throw 0.5 Hit int 4 text "to first"
state DEFENDER.CATCHER.C_RETURN.HD_return_1 clip throw speed 2 mirror tag Throw
state DEFENDER.CATCHER.C_WAIT.HD_wait
behaviour DEFENDER.CATCHER.C_RETURN AnimationTest.Tuned Angle=-30 startPos=[1, 0, 2] Tag=return
default DEFENDER.CATCHER C_WAIT
go DEFENDER.CATCHER.C_WAIT.HD_wait -> C_RETURN relative 0.25 when bCatch Kind != 0
go DEFENDER.CATCHER.C_RETURN.HD_return_1 -> exit exit 0.9 fixed 0.2 offset 0.1
go entry DEFENDER.CATCHER.C_RETURN -> HD_return_1 when Kind > 1
go leave DEFENDER.CATCHER.C_RETURN -> DEFENDER.CATCHER.C_WAIT when !bCatch
)";
    const auto doc = ControllerScript::Compile(text, "Catcher.anim");
    ASSERT_TRUE(doc.has_value());
    // Both sides are parsed, so key order and spacing do not count here.
    EXPECT_EQ(json::parse(*doc), json::parse(R"({
      "name": "Catcher",
      "parameters": [ { "name": "bCatch", "type": "Bool" }, { "name": "Kind", "type": "Int", "default": 2 } ],
      "clips": [ { "name": "throw", "length": 1.5, "rootMotion": { "position": [0, 0, 1], "rotation": [0, 90, 0] },
                   "events": [ { "time": 0.5, "function": "Hit", "int": 4, "text": "to first" } ] } ],
      "layers": [ { "name": "DEFENDER", "weight": 1, "ikPass": true, "stateMachine": {
        "stateMachines": [ { "name": "CATCHER", "defaultState": "C_WAIT", "stateMachines": [
          { "name": "C_RETURN",
            "states": [ { "name": "HD_return_1", "clip": "throw", "speed": 2, "mirror": true, "tag": "Throw",
                          "transitions": [ { "exit": true, "exitTime": 0.9, "duration": 0.2, "offset": 0.1 } ] } ],
            "entryTransitions": [ { "to": "HD_return_1", "conditions": [ ["Kind", "Greater", 1] ] } ],
            "behaviours": [ { "type": "AnimationTest.Tuned", "fields": { "Angle": -30, "startPos": [1, 0, 2], "Tag": "return" } } ],
            "transitions": [ { "to": "DEFENDER.CATCHER.C_WAIT", "conditions": [ ["bCatch", "IfNot"] ] } ] },
          { "name": "C_WAIT",
            "states": [ { "name": "HD_wait",
                          "transitions": [ { "to": "C_RETURN", "duration": 0.25, "fixedDuration": false,
                                             "conditions": [ ["bCatch"], ["Kind", "NotEqual", 0] ] } ] } ] } ] } ] } } ]
    })"));
    // And it plays: the wait state hands over to the return throw.
    Engine::LogCapture log;
    Engine::Animator* a = Actor(Engine::AnimatorController::FromJson(json::parse(*doc), "Catcher"));
    a->SetBool("bCatch", true);
    // bCatch is set and Kind keeps its default 2, so both conditions of the wait state hold, and 2
    // > 1 meets the entry transition to HD_return_1. At speed 2 the clip passes its event at 0.5
    // within this step, which journals Hit with the int 4.
    a->Update(0.5f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("DEFENDER.CATCHER.C_RETURN.HD_return_1"));
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Hit(4)"}));
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

TEST_F(Script, ProblemsAreReportedByLineAndGiveNoDocument) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"controller C\nlayer L\nstate L.A\nwobble L.A", "C.anim:4: unknown declaration 'wobble'"},
        {"controller C\nlayer L\nstate X.A", "C.anim:3: 'X' does not start with a declared layer"},
        {"controller C\nlayer L\nstate L.A\ngo L.A -> Nowhere exit 1", "C.anim:4: no state or state machine 'Nowhere' to go to"},
        {"controller C\nlayer L\nstate L.A\nstate L.B\ngo L.A -> B when Ghost", "C.anim:5: no parameter 'Ghost'"},
        {"controller C\nlayer L\nstate L.A\nstate L.B\ngo L.A -> B", "C.anim:5: a transition needs an exit time or a condition"},
        {"controller C\nlayer L\nstate L.A\nbehaviour L.A T f=[1, 2", "C.anim:4: unbalanced brackets or quotes in 'f=[1, 2'"},
        {"controller C\nlayer L\nclip c\nstate L.A", "C.anim:3: expected: clip <name> <length above 0>"},
        {"controller C\nlayer L\nstate L.A clip nothing", "C.anim:3: no clip 'nothing' declared above"},
        {"controller C\nlayer L\nstate L.A\nstate L.A", "C.anim:4: 'L.A' is declared twice"},
        {"controller C\nlayer L", "C.anim:0: layer 'L' has no state"},
        {"layer L\nstate L.A", "C.anim:0: no 'controller <name>' line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::LogCapture log;
        EXPECT_EQ(ControllerScript::Compile(c.text, "C.anim"), std::nullopt);
        EXPECT_TRUE(log.Contains(LogType::Error, c.error));
    }
}

TEST_F(Script, TheSampleRunnerIsTheDocumentOfItsDescription) {
    const auto description = Engine::AtomicFile::Read(Source / "tools/animgen/samples/Runner.anim");
    const auto committed = Engine::AtomicFile::Read(Source / "data/resources/animation/Runner.controller.json");
    ASSERT_EQ(description.status, Engine::AtomicFile::ReadStatus::Ok);
    ASSERT_EQ(committed.status, Engine::AtomicFile::ReadStatus::Ok);
    // Compared byte for byte, not as parsed JSON: a change to the description or to what Compile
    // writes, even in spacing, needs Runner.controller.json written anew. A failed compile gives
    // nullopt, which equals no bytes.
    EXPECT_EQ(ControllerScript::Compile(description.bytes, "Runner.anim"), committed.bytes);
}

// The built-in resources read from the repository's data for one test.
struct DataResources {
    DataResources() { Engine::Resources::SetRoot(Source / "data/resources"); }
    // Runs on the early return from a failed ASSERT as well, so the root does not stay set for
    // later tests.
    ~DataResources() { Engine::Resources::SetRoot({}); }
};

TEST_F(Script, TheSampleRunnerPlaysFromThePrefabThatNamesIt) {
    const DataResources resources;
    Engine::LogCapture log;
    Engine::GameObject* runner = Engine::Prefab::Instantiate(json::parse(R"({ "name": "Runner", "components": [
        { "type": "AnimationTest.RunnerProbe" },
        { "type": "Engine.Animator", "fields": { "controller": "asset:Controller/animation/Runner",
                                                 "applyRootMotion": true, "updateMode": "AnimatePhysics" } } ] })"));
    ASSERT_NE(runner, nullptr);
    auto* a = runner->GetComponent<Engine::Animator>();
    ASSERT_NE(a, nullptr);
    // At 0.02 s a frame the frame counts below are times: 55 frames are 1.1 s, the 0.6 s lead and
    // 0.5 s of the run; 61 frames are 1.22 s, 1.2 s for the slide and one frame more.
    Engine::Application::SetTargetFrameRate(50);  // one fixed step of 0.02 s a frame
    Engine::Application::RunFrames(5);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("ATTACKER.RUNNER.WAIT.wait"));
    a->SetInteger("nEventType", 2);
    a->SetTrigger("tEvent");
    Engine::Application::RunFrames(30 + 25);  // the lead, then 0.5 s of the run (its first 0.1 s a blend)
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsTag("Run"));
    // Reading the journal empties it, so the check after the slide sees just what came later.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"step 0"}));
    a->SetInteger("nEventType", 3);
    a->SetTrigger("tEvent");
    Engine::Application::RunFrames(60 + 1);  // the slide, and the way back to the wait
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("ATTACKER.RUNNER.WAIT.wait"));
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"slide end at base"}));
    // Lead 0.95 m, then the blend and the run, then the slide's 3 m and its turn.
    EXPECT_NEAR(runner->transform()->eulerAngles().y, 15.0f, 0.01f);
    // A lower bound: the lead and the slide alone make 3.95 m, and the run between them adds a
    // distance not worked out here.
    EXPECT_GT(runner->transform()->position().z, 0.95f + 3.0f);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

}  // namespace
