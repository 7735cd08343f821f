#pragma once

#include "engine/task/AsyncOperation.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

// An asynchronous load that advances one step per frame.
class AssetLoadOperation : public AsyncOperation {
public:
    // Advances the work; calls Finish() on its last step.
    virtual void Step() = 0;
};

// The pending asynchronous loads of bundles, bundle assets and built-in resources.
// The frame loop calls Pump() once per frame; a load requested during a frame begins on the
// next Pump, so no request is ever done within the call that made it.
class AssetLoadQueue {
public:
    static void Enqueue(std::shared_ptr<AssetLoadOperation> operation);
    static void Pump();
    static size_t pendingCount();
    // Forgets every pending load unfinished (a test's or a shutdown's clean slate).
    static void Clear();

    // How much of a bundle file an asynchronous bundle load reads per frame.
    static size_t bytesPerStep();
    static void SetBytesPerStep(size_t bytes);

private:
    static std::vector<std::shared_ptr<AssetLoadOperation>>& Pending();
};

}  // namespace Engine
