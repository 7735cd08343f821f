/*
 * Keeps an RGBA8 image in one byte vector whose size stays width * height * 4, and moves it
 * between single pixels, bulk copies and PNG. The float colour methods convert and hand over to
 * the Color32 ones. Writers raise revision_ and Apply copies it, so the two counters differ while
 * changes wait to be applied.
 */
#include "engine/asset/Texture2D.h"

#include "engine/asset/PngCodec.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace Engine {

namespace {

// PNG rows run top to bottom; ours bottom to top.
std::vector<std::uint8_t> FlipRows(const std::vector<std::uint8_t>& rgba, int width, int height) {
    // Row y lands at height - 1 - y: of three rows, 0 and 2 swap and 1 stays. Flipping twice
    // restores the image, so decoding and encoding share this.
    std::vector<std::uint8_t> out(rgba.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::memcpy(out.data() + static_cast<size_t>(height - 1 - y) * row, rgba.data() + static_cast<size_t>(y) * row,
                    row);
    }
    return out;
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::string assetName) : Texture(std::move(assetName)) {
    // Raises revision_ to 1, so a new texture reports unapplied changes until Apply is called.
    Reinitialize(width, height);
}

std::shared_ptr<Texture2D> Texture2D::FromPNG(std::string assetName, std::span<const std::uint8_t> bytes,
                                              std::string_view where) {
    // Starts at 0 x 0, because the size is known only after decoding.
    auto texture = std::make_shared<Texture2D>(0, 0, std::move(assetName));
    std::string error;
    auto image = PngCodec::Decode(bytes, error);
    if (!image) {
        Debug::LogError(std::string(where) + ": not a readable PNG (" + error + ")");
        return nullptr;
    }
    texture->width_ = image->width;
    texture->height_ = image->height;
    texture->pixels_ = FlipRows(image->rgba, image->width, image->height);
    // A texture made here counts as applied, whereas LoadImage leaves that to the caller.
    texture->Apply();
    return texture;
}

void Texture2D::Reinitialize(int width, int height) {
    // Negative sizes become 0; cast to size_t below they would ask for a huge buffer.
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    ++revision_;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // An empty texture has no edge to clamp to: the upper bound would be -1, below the lower
    // bound, which std::clamp does not allow.
    if (width_ == 0 || height_ == 0) return Color32(0, 0, 0, 0);
    // In a 4 x 2 texture, (9, -1) reads pixel (3, 0), at byte 12.
    const size_t at = Offset(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
    return Color32(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]);
}

Color Texture2D::GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t at = Offset(x, y);
    pixels_[at] = color.r;
    pixels_[at + 1] = color.g;
    pixels_[at + 2] = color.b;
    pixels_[at + 3] = color.a;
    ++revision_;
}

void Texture2D::SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32(color)); }

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out;
    out.reserve(pixels_.size() / 4);
    for (size_t at = 0; at < pixels_.size(); at += 4) {
        out.emplace_back(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]);
    }
    return out;
}

bool Texture2D::SetPixels32(std::span<const Color32> colors) {
    // Four bytes per colour: a 2 x 2 texture takes exactly 4 colours for its 16 bytes.
    if (colors.size() * 4 != pixels_.size()) return false;
    for (size_t i = 0; i < colors.size(); ++i) {
        pixels_[i * 4] = colors[i].r;
        pixels_[i * 4 + 1] = colors[i].g;
        pixels_[i * 4 + 2] = colors[i].b;
        pixels_[i * 4 + 3] = colors[i].a;
    }
    ++revision_;
    return true;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size() / 4);
    for (const Color32& c : GetPixels32()) out.emplace_back(c);
    return out;
}

bool Texture2D::SetPixels(std::span<const Color> colors) {
    std::vector<Color32> converted;
    converted.reserve(colors.size());
    for (const Color& c : colors) converted.emplace_back(c);
    // The size check and the revision change are left to SetPixels32.
    return SetPixels32(converted);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    std::string error;
    auto image = PngCodec::Decode(bytes, error);
    if (!image) {
        Debug::LogError("Texture2D '" + name + "': LoadImage failed (" + error + ")");
        return false;
    }
    // Members change only from here on, so a failed decode leaves the old image whole.
    width_ = image->width;
    height_ = image->height;
    pixels_ = FlipRows(image->rgba, width_, height_);
    ++revision_;
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    PngCodec::Image image;
    image.width = width_;
    image.height = height_;
    image.rgba = FlipRows(pixels_, width_, height_);
    std::string error;
    auto png = PngCodec::Encode(image, error);
    if (!png) {
        Debug::LogError("Texture2D '" + name + "': EncodeToPNG failed (" + error + ")");
        return {};
    }
    return *png;
}

}  // namespace Engine
