#pragma once

#include "engine/asset/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

// A texture with real RGBA8 pixels, drawn into by code or loaded from PNG. Pixel (0, 0) is
// the bottom-left corner, so rows are stored bottom row first and flipped to and from PNG.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height, std::string assetName = "");

    // Null and an error naming `where` when the bytes are not a readable PNG.
    static std::shared_ptr<Texture2D> FromPNG(std::string assetName, std::span<const std::uint8_t> bytes,
                                              std::string_view where);

    int width() const override { return width_; }
    int height() const override { return height_; }

    // Coordinates outside the texture are clamped to its edge.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Coordinates outside the texture are ignored.
    void SetPixel(int x, int y, Color color);
    void SetPixel32(int x, int y, Color32 color);
    std::vector<Color32> GetPixels32() const;
    // False (pixels unchanged) unless exactly width * height colours are given.
    bool SetPixels32(std::span<const Color32> colors);
    std::vector<Color> GetPixels() const;
    bool SetPixels(std::span<const Color> colors);
    // Changes the size; the pixels become transparent black.
    void Reinitialize(int width, int height);

    // There is no GPU: the upload is recorded, so code and tests can see what was applied.
    void Apply() { appliedRevision_ = revision_; }
    bool hasUnappliedChanges() const { return appliedRevision_ != revision_; }

    // Replaces size and pixels from PNG bytes; false (texture unchanged) when they do not decode.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // The current pixels, applied or not; empty only if encoding fails.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // RGBA8, bottom row first.
    const std::vector<std::uint8_t>& GetRawTextureData() const { return pixels_; }

    std::shared_ptr<Asset> Clone() const override { return CloneAs<Texture2D>(); }

private:
    size_t Offset(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    unsigned revision_ = 0;
    unsigned appliedRevision_ = 0;
};

}  // namespace Engine
