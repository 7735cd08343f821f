/*
 * Runs a queued asset load in a single Step, by kind when one was given, and finishes even when
 * nothing was found.
 */
#include "engine/asset/AssetBundleRequest.h"

#include "engine/asset/AssetBundle.h"

namespace Engine {

AssetBundleRequest::AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::string assetName,
                                       std::optional<AssetKind> kind)
    : bundle_(std::move(bundle)), assetName_(std::move(assetName)), kind_(kind) {}

void AssetBundleRequest::Step() {
    if (bundle_) asset = kind_ ? bundle_->LoadAsset(assetName_, *kind_) : bundle_->LoadAsset(assetName_);
    if (asset) allAssets = {asset};
    // Released so a finished request no longer keeps the bundle alive.
    bundle_.reset();
    Finish();
}

}  // namespace Engine
