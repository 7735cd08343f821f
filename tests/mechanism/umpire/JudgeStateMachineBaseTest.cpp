/*
 * Plays small hand-written animator controllers on an umpire object and checks where its transform
 * ends up while a state carries JudgeStateMachineBase. Each motion test parses a JSON controller,
 * steps the animator by a fixed time and compares positions, with root motion applied and not
 * applied, since both must give the same result. The remaining tests cover the behaviour's state
 * path and the names and numbers of the parameter enum.
 */
#include "mechanism/umpire/E_PARAMETER_JUDGE.h"
#include "mechanism/umpire/JudgeStateMachineBase.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace JudgeStateMachineBaseTestLocal {

namespace {

constexpr float Step = 0.02f;

// An umpire's walk of 3 m over one second that ends in a standing state without the behaviour.
std::string WalkController() {
    // The walk leaves for stand at exit time 1, the end of its one-second clip, so the full 3 m
    // are covered before the behaviour's state is left.
    return std::string(R"({
      "clips": [ { "name": "walk", "length": 1, "rootMotion": { "position": [0, 0, 3] } },
                 { "name": "stand", "length": 1, "loop": true } ],
      "parameters": [ { "name": "tMove", "type": "Trigger" } ],
      "layers": [ { "name": "L", "stateMachine": { "states": [
        { "name": "stand", "clip": "stand", "transitions": [ { "to": "walk", "conditions": [ ["tMove"] ] } ] },
        { "name": "walk", "clip": "walk", "behaviours": [ { "type": "JudgeStateMachineBase" } ],
          "transitions": [ { "to": "stand", "exitTime": 1 } ] } ] } } ] })");
}

class JudgeStates : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
    }
    void TearDown() override { Engine::Application::Reset(); }
};

TEST_F(JudgeStates, WalkLeavesTheUmpireWhereTheAnimationTookHim) {
    for (bool rootMotion : {true, false}) {
        SCOPED_TRACE(rootMotion);
        Engine::GameObject* go = Engine::GameObject::Create("ePP_JUDGE_1B");
        go->transform()->SetPosition({20.0f, 0.0f, 10.0f});
        auto* animator = go->AddComponent<Engine::Animator>();
        animator->SetApplyRootMotion(rootMotion);
        animator->SetRuntimeAnimatorController(
            Engine::AnimatorController::FromJson(nlohmann::json::parse(WalkController()), "Judge"));
        // One step is taken before the trigger is set, so the animator is already in stand when
        // tMove arrives.
        animator->Update(Step);
        animator->SetTrigger(EnumName(E_PARAMETER_JUDGE::tMove));
        for (int i = 0; i < 100; ++i) animator->Update(Step);  // the walk ends inside these steps
        const float afterWalk = go->transform()->position().z;
        // From z 10 the walk should end at 13. One step of it is 3 * 0.02 = 0.06 m, so a tolerance
        // of 0.07 allows for one step lost or gained at the transition, but not two.
        EXPECT_NEAR(afterWalk, 13.0f, 0.07f);
        for (int i = 0; i < 50; ++i) animator->Update(Step);
        EXPECT_FLOAT_EQ(go->transform()->position().z, afterWalk);  // no snapping back
        EXPECT_FLOAT_EQ(go->transform()->position().x, 20.0f);
        Engine::Object::DestroyImmediate(go);
    }
}

// One looping state with the behaviour whose clip walks `metresPerSecond` forward.
std::string LoopController(float metresPerSecond) {
    // The loop lasts one second, so the clip's distance per round equals its speed in metres per
    // second.
    return R"({ "clips": [ { "name": "loop", "length": 1, "loop": true, "rootMotion": { "position": [0, 0, )" +
           std::to_string(metresPerSecond) + R"(] } } ],
      "layers": [ { "name": "L", "stateMachine": { "states": [
        { "name": "loop", "clip": "loop", "behaviours": [ { "type": "JudgeStateMachineBase" } ] } ] } } ] })";
}

// The umpire's acts move his figure between animator steps; the behaviour adds the animation's
// own motion of the step and never puts him back where the previous step left him.
TEST_F(JudgeStates, AnUmpireMovedBetweenStepsKeepsHisMoveAndTheAnimationsOwn) {
    struct Case {
        bool rootMotion;
        float clipSpeed;
    };
    const Case cases[] = {{true, 0.0f}, {false, 0.0f}, {true, 3.0f}, {false, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rootMotion " << c.rootMotion << " clip " << c.clipSpeed);
        Engine::GameObject* go = Engine::GameObject::Create("ePP_JUDGE_2B");
        go->transform()->SetPosition({0.0f, 0.0f, 10.0f});
        auto* animator = go->AddComponent<Engine::Animator>();
        animator->SetApplyRootMotion(c.rootMotion);
        animator->SetRuntimeAnimatorController(
            Engine::AnimatorController::FromJson(nlohmann::json::parse(LoopController(c.clipSpeed)), "Judge"));
        animator->Update(Step);
        const float start = go->transform()->position().z;
        constexpr int Steps = 20;
        constexpr float ActMove = 0.05f;
        for (int i = 0; i < Steps; ++i) {
            Engine::Vector3 p = go->transform()->position();
            p.z += ActMove;
            go->transform()->SetPosition(p);
            animator->Update(Step);
        }
        // At clip speed 3 the expected gain is 20 * (0.05 + 0.06) = 2.2 m. Putting him back each
        // step would lose the 0.05, and counting the animation twice would give 3.4 m.
        EXPECT_NEAR(go->transform()->position().z, start + Steps * (ActMove + c.clipSpeed * Step), 1e-3f);
        Engine::Object::DestroyImmediate(go);
    }
}

TEST_F(JudgeStates, HashPathJoinsTheMachinePathAndTheName) {
    JudgeStateMachineBase base;
    // A fresh behaviour has an empty machine path, so only the joining dot stands before the name.
    EXPECT_EQ(base.GetHashPath("tOut"), ".tOut");
}

TEST(JudgeParameters, NamesRoundTrip) {
    EXPECT_EQ(EnumName(E_PARAMETER_JUDGE::bLeft), "bLeft");
    EXPECT_EQ(EnumParse<E_PARAMETER_JUDGE>("iInningEndRand"), std::optional(E_PARAMETER_JUDGE::iInningEndRand));
    // Pins a number as well as names, since code that steps through the enum by value depends on
    // its order.
    EXPECT_EQ(static_cast<int>(E_PARAMETER_JUDGE::tHB_WildPitch_Right), 19);
}

}  // namespace

}  // namespace JudgeStateMachineBaseTestLocal
