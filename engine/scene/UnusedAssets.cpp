/*
 * Keeps one process-wide list of callbacks that free cached assets and runs them in the order they
 * were added, before Unload returns, so the caller gets an operation that is already finished.
 */
#include "engine/scene/UnusedAssets.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct UnloadState {
    std::vector<std::pair<int, UnusedAssets::Unloader>> unloaders;
    int lastToken = 0;
};

UnloadState& Unloads() {
    static UnloadState state;
    return state;
}

}  // namespace

int UnusedAssets::AddUnloader(Unloader unloader) {
    // Tokens count up from 1, so 0 tells the caller that nothing was stored, and removing 0
    // matches no entry.
    if (!unloader) return 0;
    Unloads().unloaders.emplace_back(++Unloads().lastToken, std::move(unloader));
    return Unloads().lastToken;
}

void UnusedAssets::RemoveUnloader(int token) {
    auto& u = Unloads().unloaders;
    u.erase(std::remove_if(u.begin(), u.end(), [token](const auto& e) { return e.first == token; }), u.end());
}

std::shared_ptr<AsyncOperation> UnusedAssets::Unload() {
    auto op = std::make_shared<AsyncOperation>();
    // A copy: an unloader may register or remove unloaders.
    const auto unloaders = Unloads().unloaders;
    for (const auto& [token, unload] : unloaders) unload();
    op->Finish();
    return op;
}

void UnusedAssets::Clear() { Unloads() = UnloadState{}; }

}  // namespace Engine
