/*
 * Keeps the one bound asset source and passes asynchronous requests to it, or answers them empty
 * when none is bound. The pointer is borrowed: nothing here deletes the source.
 */
#include "base/assets/AssetSource.h"

#include "engine/log/Debug.h"
#include "engine/task/Wait.h"

namespace {

AssetSource* bound = nullptr;
bool unboundLogged = false;

Engine::Task AnswerEmpty(std::shared_ptr<AsyncAssetData> asset, std::function<void(AsyncAssetData&)> onResult) {
    if (!asset) co_return;
    co_await Engine::WaitForNextFrame();
    // Cleared before the callback, so a request that still holds an earlier result is not taken
    // for a success.
    asset->assetData.reset();
    if (onResult) onResult(*asset);
}

}  // namespace

void Assets::Bind(AssetSource* source) {
    bound = source;
    unboundLogged = false;
}

AssetSource* Assets::Bound() { return bound; }

AssetSource* Assets::Source() {
    if (!bound && !unboundLogged) {
        // Set before logging, so later unbound calls stay quiet until the next Bind.
        unboundLogged = true;
        Engine::Debug::LogError("[Assets] no asset source is bound (Assets::Bind)");
    }
    return bound;
}

Engine::Task Assets::LoadAsyncAsset(std::shared_ptr<AsyncAssetData> asset,
                                    std::function<void(AsyncAssetData&)> onResult) {
    if (AssetSource* source = Source()) return source->LoadAsync(std::move(asset), std::move(onResult));
    return AnswerEmpty(std::move(asset), std::move(onResult));
}
