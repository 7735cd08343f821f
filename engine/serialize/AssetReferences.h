#pragma once

#include "engine/serialize/SerializeContext.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Asset;

// How asset references in documents ("asset:Kind/name") find assets, and the text by which
// each asset was found, so that writing a reference gives back the text that was read.
class AssetReferences {
public:
    // Used when a read sets no resolver of its own. By default the built-in resources: the
    // kind is an asset kind name ("Sprite"), the name a path in the resources folder.
    static const AssetResolver& DefaultResolver();
    static void SetDefaultResolver(AssetResolver resolver);

    // `text` is "Kind/name" without the "asset:" prefix.
    static void Remember(const std::shared_ptr<Asset>& asset, std::string text);
    static std::optional<std::string> TextOf(const Asset& asset);
};

}  // namespace Engine
