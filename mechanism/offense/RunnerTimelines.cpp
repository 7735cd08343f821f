/*
 * Registers one factory for the move timeline and one for the motion timeline with RunnerAI, each
 * returning a new object bound to the runner passed in.
 */
#include "mechanism/offense/RunnerTimelines.h"

#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerMotion.h"
#include "mechanism/offense/RunnerMove.h"

namespace Vesk::Mechanism {

void InstallRunnerTimelines() {
    RunnerAI::SetTimelineFactories(
        {[](RunnerAI& r) { return std::unique_ptr<IRunnerMove>(std::make_unique<RunnerMove>(&r)); },
         [](RunnerAI& r) { return std::unique_ptr<IRunnerMotion>(std::make_unique<RunnerMotion>(&r)); }});
}

}  // namespace Vesk::Mechanism
