/*
 * Holds a file's bytes, copied from characters or taken over from a vector, and rebuilds a string
 * from them on request.
 */
#include "engine/asset/TextAsset.h"

namespace Engine {

TextAsset::TextAsset(std::string assetName, std::string_view content, AssetKind kind)
    : Asset(kind, std::move(assetName)), bytes_(content.begin(), content.end()) {}

TextAsset::TextAsset(std::string assetName, std::vector<std::uint8_t> content, AssetKind kind)
    : Asset(kind, std::move(assetName)), bytes_(std::move(content)) {}

std::string TextAsset::text() const {
    size_t start = 0;
    // The size test comes first, so shorter files are not indexed past their end.
    if (bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF) start = 3;
    return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(start), bytes_.end());
}

}  // namespace Engine
