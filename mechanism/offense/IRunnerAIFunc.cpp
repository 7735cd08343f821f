/*
 * Gives a runner's speed and halfway point through the hub's bound functions, or through the plain
 * formulas here when none are bound. The member defaults use the same formulas.
 */
#include "mechanism/offense/IRunnerAIFunc.h"

#include "mechanism/actors/Utility.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"
#include "tables/rules/DefaultRunnerConstTBL.h"

namespace Vesk::Mechanism {

namespace {

float PlainSpeed(const RunnerAI& runner) {
    return runner.GetAttrib(ActorAttributeType::R_Default_Speed) + runner.GetAttrib(ActorAttributeType::R_AddRun_Normal);
}

// Walks from the start base towards the target base by a table distance plus the runner's own
// attribute: 10 and 2 would give a point 12 from the start. The sum is not capped at the distance
// between the bases.
Engine::Vector3 PlainHalfway(const RunnerAI& runner) {
    const Engine::Vector3 start = Utility::GetBasePos(static_cast<MBaseType>(runner.startBase()));
    const Engine::Vector3 dir = (Utility::GetBasePos(runner.targetBase()) - start).normalized();
    const float dist = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseAdvCheckDistanceFlyBall) +
                       runner.GetAttrib(ActorAttributeType::R_AddDist_Halfway);
    return start + dir * dist;
}

}  // namespace

float IRunnerAIFunc::CalcRunnerSpeed(const RunnerAI& runner) { return PlainSpeed(runner); }
Engine::Vector3 IRunnerAIFunc::CalcHalfwayPosition(const RunnerAI& runner) { return PlainHalfway(runner); }

// A null runner gets speed 0. With no functions bound, RUNNER_FUNCTIONS logs an error and the
// plain sum is used.
float IRunnerAIFunc::RunnerSpeed(const RunnerAI* runner) {
    if (!runner) return 0.0f;
    IRunnerAIFunc* funcs = Instance::RUNNER_FUNCTIONS();
    return funcs ? funcs->CalcRunnerSpeed(*runner) : PlainSpeed(*runner);
}

Engine::Vector3 IRunnerAIFunc::HalfwayPosition(const RunnerAI* runner) {
    if (!runner) return Engine::Vector3::zero;
    IRunnerAIFunc* funcs = Instance::RUNNER_FUNCTIONS();
    return funcs ? funcs->CalcHalfwayPosition(*runner) : PlainHalfway(*runner);
}

}  // namespace Vesk::Mechanism
