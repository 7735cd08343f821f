/*
 * Queues load steps and runs them in one blocking call, in the order they were added. Loading
 * resets the progress counters, then runs and logs each step, and calcRatio turns the counters
 * into a fraction. The static ADD overloads pass a step to the loader that Instance holds at that
 * moment, so registering code needs no loader of its own.
 */
#include "match/setup/RescLoader.h"

#include "engine/platform/WallClock.h"
#include "match/hub/Instance.h"

#include <algorithm>

namespace Match {

void RescLoader::AddResc(std::shared_ptr<IGameResc> resc) {
    if (resc) rescList_.push_back(std::move(resc));
}

bool RescLoader::Loading() {
    LOG("[LOAD.N] {0} : game resc({1:00}) load starting.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", Now(),
        rescCount());
    isDone_ = false;
    loadCount_ = 0;
    // The count is read again after every step: a step may add steps, or break the list.
    for (std::size_t i = 0; i < rescList_.size(); ++i) {
        const std::shared_ptr<IGameResc> step = rescList_[i];  // kept alive across a Break inside Load
        const bool ok = step->Load();
        // Failed steps count as well, so progress does not stall on them.
        ++loadCount_;
        LogStep("[LOAD.N]", loadCount_, step->type(), ok);
    }
    LOG("[LOAD.N] {0} : game resc({1:00}) load complete.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", Now(),
        rescCount());
    isDone_ = true;
    return true;
}

// The +1 on both sides keeps the division defined for an empty list, which gives 1/1. With 4 steps
// and 1 done it is 2/5 = 0.4. After a Break during the third step it is 4/1, which the clamp cuts
// to 1.
float RescLoader::calcRatio() const {
    const float ratio = static_cast<float>(loadCount_ + 1) / static_cast<float>(rescCount() + 1);
    return std::clamp(ratio, 0.0f, 1.0f);
}

void RescLoader::ADD(std::shared_ptr<IGameResc> gResc) {
    if (const std::shared_ptr<RescLoader>& loader = Instance::rescLoader()) loader->AddResc(std::move(gResc));
}

void RescLoader::ADD(RescType rcType, std::function<bool()> rcLoad) {
    ADD(std::make_shared<GameResc>(rcType, std::move(rcLoad)));
}

std::string RescLoader::Now() { return Engine::WallClock::Now().ToString("mm:ss.fff"); }

void RescLoader::LogStep(std::string_view tag, int count, RescType type, bool ok) {
    LOG(std::string(tag) + " {0} : game resc({1:00}.{2}) load step {3}", Now(), count, EnumName(type),
        ok ? "ok!" : "failed!");
}

}  // namespace Match
