#include "engine/scene/UnusedAssets.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct State {
    std::vector<std::pair<int, UnusedAssets::Unloader>> unloaders;
    int lastToken = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

int UnusedAssets::AddUnloader(Unloader unloader) {
    if (!unloader) return 0;
    S().unloaders.emplace_back(++S().lastToken, std::move(unloader));
    return S().lastToken;
}

void UnusedAssets::RemoveUnloader(int token) {
    auto& u = S().unloaders;
    u.erase(std::remove_if(u.begin(), u.end(), [token](const auto& e) { return e.first == token; }), u.end());
}

std::shared_ptr<AsyncOperation> UnusedAssets::Unload() {
    auto op = std::make_shared<AsyncOperation>();
    // A copy: an unloader may register or remove unloaders.
    const auto unloaders = S().unloaders;
    for (const auto& [token, unload] : unloaders) unload();
    op->Finish();
    return op;
}

void UnusedAssets::Clear() { S() = State{}; }

}  // namespace Engine
