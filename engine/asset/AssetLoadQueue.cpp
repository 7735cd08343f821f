#include "engine/asset/AssetLoadQueue.h"

#include <algorithm>

namespace Engine {

namespace {

size_t stepBytes = 1u << 20;

}  // namespace

std::vector<std::shared_ptr<AssetLoadOperation>>& AssetLoadQueue::Pending() {
    static std::vector<std::shared_ptr<AssetLoadOperation>> pending;
    return pending;
}

void AssetLoadQueue::Enqueue(std::shared_ptr<AssetLoadOperation> operation) {
    if (operation && !operation->isDone()) Pending().push_back(std::move(operation));
}

void AssetLoadQueue::Pump() {
    // Most frames load nothing: the snapshot and the sweep are not even reached.
    if (Pending().empty()) return;
    // A step may finish an operation whose completion enqueues another; that one waits a frame.
    const auto snapshot = Pending();
    for (const auto& op : snapshot) {
        if (!op->isDone()) op->Step();
    }
    auto& pending = Pending();
    pending.erase(std::remove_if(pending.begin(), pending.end(), [](const auto& op) { return op->isDone(); }),
                  pending.end());
}

size_t AssetLoadQueue::pendingCount() { return Pending().size(); }

void AssetLoadQueue::Clear() { Pending().clear(); }

size_t AssetLoadQueue::bytesPerStep() { return stepBytes; }

void AssetLoadQueue::SetBytesPerStep(size_t bytes) { stepBytes = bytes == 0 ? 1 : bytes; }

}  // namespace Engine
