#pragma once

#include "engine/asset/Asset.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// A text or binary file as it was packed. `text` drops a leading UTF-8 byte-order mark;
// `bytes` keeps the file whole.
class TextAsset : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Text;

    TextAsset(std::string assetName, std::string_view content, AssetKind kind = AssetKind::Text);
    TextAsset(std::string assetName, std::vector<std::uint8_t> content, AssetKind kind);

    std::string text() const;
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    std::shared_ptr<Asset> Clone() const override { return CloneAs<TextAsset>(); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Engine
