#pragma once

#include "engine/asset/Texture.h"
#include "engine/math/Vector3.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ReadContext;
class WriteContext;

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, RGB565 = 4, ARGB4444 = 5, R8 = 16 };

// A text a camera drew: what it showed, in which font and size, at which local scale.
struct RenderedText {
    std::string text;
    std::string font;  // the font's name; empty without one
    int fontSize = 0;
    bool bestFit = false;
    Vector3 scale{1.0f, 1.0f, 1.0f};

    bool operator==(const RenderedText&) const = default;
};

// A texture that cameras render into. Nothing draws: a render records what the camera saw, so
// code and tests can read back what a texture shows.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 24, RenderTextureFormat format = RenderTextureFormat::ARGB32,
                  std::string assetName = "");

    int width() const override { return width_; }
    int height() const override { return height_; }
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }

    // What the last render drew; empty before the first.
    const std::vector<RenderedText>& contents() const { return contents_; }
    int renderCount() const { return renderCount_; }
    void Record(std::vector<RenderedText> contents);

    // A new texture of the same size and format, named "<name>(Clone)", with nothing drawn yet.
    std::shared_ptr<Asset> Clone() const override;

    // The render target that later reads of pixels go to; null for the screen.
    static const std::shared_ptr<RenderTexture>& active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

private:
    int width_ = 0;
    int height_ = 0;
    int depth_ = 24;
    RenderTextureFormat format_ = RenderTextureFormat::ARGB32;
    std::vector<RenderedText> contents_;
    int renderCount_ = 0;
};

// How a render texture is written in a document: { "name", "width", "height", "depth", "format" }.
// A component that owns a template texture serializes it through this value.
struct RenderTextureDescriptor {
    std::string name;
    int width = 256;
    int height = 256;
    int depth = 24;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;

    static RenderTextureDescriptor Of(const RenderTexture& texture);
    std::shared_ptr<RenderTexture> Make() const;
};

void ReadFieldValue(const nlohmann::json& in, RenderTextureDescriptor& out, ReadContext& ctx);
void WriteFieldValue(const RenderTextureDescriptor& value, nlohmann::json& out, WriteContext& ctx);

}  // namespace Engine
