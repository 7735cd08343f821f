/*
 * Loads controller documents with one fault each through AnimatorController::FromJson, and checks
 * that the fault is logged with its place and that the rest of the controller still plays. Base
 * supplies the sound document, a Case spoils a new copy of it, and one loop takes every case
 * through the same load and play. Two further tests cover a root that is not an object and the
 * lookup of target names in nested state machines.
 */
#include "tests/engine/animation/AnimationTestSupport.h"

#include "engine/animation/ControllerGraph.h"

namespace ControllerLoadTestLocal {

using namespace AnimationTest;
using Engine::AnimatorController;
using Engine::LogType;
using nlohmann::json;

namespace {

// A controller that plays; each case below spoils one part of it.
json Base() {
    // Parsed anew on each call, so what one case spoils does not reach the next.
    return json::parse(R"({
      "parameters": [ { "name": "Go", "type": "Trigger" }, { "name": "Run", "type": "Bool" } ],
      "clips": [ { "name": "idle", "length": 1, "loop": true } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [
        { "name": "Idle", "clip": "idle", "transitions": [ { "to": "Next", "conditions": [ ["Go"] ] } ] },
        { "name": "Next", "clip": "idle" } ] } } ] })");
}

using ControllerLoad = AnimatorFixture;

TEST_F(ControllerLoad, EachProblemIsLoggedWhereItIsAndOnlyItsPartIsSkipped) {
    struct Case {
        std::function<void(json&)> spoil;
        const char* error;
    };
    // The return type has to be written out: without it the lambda would return a copy, and the
    // edits would not reach the document.
    auto idle = [](json& d) -> json& { return d["layers"][0]["stateMachine"]["states"][0]; };
    // A pushed transition lands at index 1, behind the sound one to Next at index 0, so the
    // messages name transitions[1]. How much is lost depends on the fault: an unknown parameter
    // costs the whole transition, while with 'exitTme' just that key is dropped and the transition
    // stays with its exitTime of 1.
    const Case cases[] = {
        {[&](json& d) { idle(d)["transitions"].push_back({{"to", "Nowhere"}, {"exitTime", 1}}); },
         "controller 'Test', state 'BASE.Idle', transitions[1]: no state or state machine 'Nowhere'; skipped"},
        {[&](json& d) { idle(d)["transitions"].push_back({{"to", "Next"}, {"conditions", {{"Ghost"}}}}); },
         "controller 'Test', state 'BASE.Idle', transitions[1], condition 0: unknown parameter 'Ghost'; the transition is skipped"},
        {[&](json& d) { idle(d)["transitions"].push_back({{"to", "Next"}, {"conditions", {{"Run", "Greater", 1}}}}); },
         "condition 0: Greater does not apply to the Bool parameter 'Run'; the transition is skipped"},
        // The parameter alone is an If, which a number cannot be; the message names the mode unread.
        {[&](json& d) {
             // Base declares no Float parameter, so the case adds one first; otherwise the
             // condition would be reported as an unknown parameter.
             d["parameters"].push_back({{"name", "Speed"}, {"type", "Float"}});
             idle(d)["transitions"].push_back({{"to", "Next"}, {"conditions", {json::array({"Speed"})}}});
         },
         "condition 0: If does not apply to the Float parameter 'Speed'; the transition is skipped"},
        {[&](json& d) { idle(d)["transitions"].push_back({{"to", "Next"}, {"exitTme", 1}, {"exitTime", 1}}); },
         "controller 'Test', state 'BASE.Idle', transitions[1]: unknown key 'exitTme' ignored"},
        {[&](json& d) { idle(d)["transitions"].push_back({{"to", "Next"}}); },
         "transitions[1]: has neither an exit time nor a condition, so it could never wait; skipped"},
        {[&](json& d) { idle(d)["behaviours"] = {{{"type", "Nobody"}}}; },
         "behaviours[0]: 'Nobody' is not a registered state machine behaviour; skipped"},
        {[&](json& d) { idle(d)["clip"] = "missing"; }, "state 'BASE.Idle': no clip named 'missing'; the state plays without one"},
        {[](json& d) { d["clips"].push_back({{"name", "flat"}, {"length", 0}}); },
         "controller 'Test', clips[1], clip 'flat': 'length' must be above 0 seconds; skipped"},
        {[](json& d) { d["clips"][0]["events"] = {{{"time", 0.5}}}; }, "clip 'idle', event 0: an event needs a 'function'; skipped"},
        {[](json& d) { d["layers"][0]["stateMachine"]["states"].push_back({{"name", "Idle"}}); },
         "'Idle' is already a name in controller 'Test', state machine 'BASE'; skipped"},
        {[](json& d) { d["layers"][0]["stateMachine"]["states"].push_back({{"name", "A.B"}}); }, "needs a name without '.'"},
        {[](json& d) { d["layers"].push_back({{"name", "EMPTY"}, {"stateMachine", json::object()}}); },
         "controller 'Test', layer 'EMPTY': its state machine has no state; skipped"},
        {[](json& d) { d["parameters"].push_back({{"name", "Go"}, {"type", "Bool"}}); },
         "controller 'Test', parameter 'Go': declared twice; the second is skipped"},
        {[](json& d) { d["parameters"].push_back({{"name", "Odd"}, {"type", "Vector"}}); },
         "needs a 'name' and a 'type' of Float, Int, Bool or Trigger; skipped"},
        {[](json& d) { d["layers"][0]["stateMachine"]["defaultState"] = "Gone"; },
         "state machine 'BASE': no state or state machine 'Gone' to start in; the first is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Made inside the loop and before the load, so that each case is judged by its own
        // messages.
        Engine::LogCapture log;
        json doc = Base();
        c.spoil(doc);
        auto controller = AnimatorController::FromJson(doc, "Test");
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, c.error));
        // What is left still plays: Idle, and Go still leads to Next.
        Engine::Animator* a = Actor(controller);
        a->SetTrigger("Go");
        // 0.1 s is well short of the exitTime 1 that a case may add, so it is the Go transition
        // that leads to Next here.
        a->Update(0.1f);
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("BASE.Next"));
        Engine::Application::Reset();
    }
}

TEST_F(ControllerLoad, ADocumentThatIsNotAnObjectMakesNoController) {
    Engine::LogCapture log;
    // An empty array is valid JSON, so this reaches the check on the kind of root. Nothing can be
    // kept of such a document, and the result is null.
    EXPECT_EQ(AnimatorController::FromJson(json::array(), "Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "controller 'Broken': must be a JSON object"));
}

TEST_F(ControllerLoad, TransitionsNameTargetsFromTheirMachineOrByFullPath) {
    auto controller = Controller(R"({
      "clips": [ { "name": "c", "length": 1 } ],
      "layers": [ { "name": "L", "stateMachine": {
        "states": [ { "name": "Top", "clip": "c", "transitions": [ { "to": "M.Inner", "exitTime": 0.5 } ] } ],
        "stateMachines": [ { "name": "M", "states": [
          { "name": "Inner", "clip": "c", "transitions": [ { "to": "L.Top", "exitTime": 0.5 } ] } ] } ] } } ] })");
    // M.Inner is looked up from L, the machine that holds Top. L.Top is a full path from the
    // layer, as Inner's own machine M has no Top. The first step passes the exit at 0.5 s and
    // leaves Inner 0.1 s in; the second brings it to 0.6 s, past its own exit.
    Engine::Animator* a = Actor(controller);
    a->Update(0.6f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("L.M.Inner"));
    a->Update(0.5f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("L.Top"));
}

}  // namespace

}  // namespace ControllerLoadTestLocal
