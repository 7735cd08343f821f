/*
 * Holds render textures as recorded text instead of pixels, and converts their descriptors to and
 * from JSON. A descriptor is the bridge between a live texture and a document: Of takes one from a
 * texture, Make builds a new texture from it. The active render target is one shared pointer for
 * the whole program.
 */
#include "engine/render/RenderTexture.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/SerializeContext.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

namespace {

// Holds a strong reference, so the active texture stays alive until SetActive replaces it or
// passes null.
std::shared_ptr<RenderTexture>& Active() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}

// Sizes are kept within what a texture of this engine may hold.
constexpr int MaxSize = 8192;

// A missing key counts as success and leaves `out` as it was: { "width": 512 } read over the
// defaults gives 512 by 256.
bool ReadSize(const Json& doc, const char* key, int& out, ReadContext& ctx) {
    if (!doc.contains(key)) return true;
    const Json& value = doc[key];
    // The type is tested first because get would throw on a text. The range is checked as long
    // long, before narrowing to int could wrap a large number. 512.0 is refused, as it is not
    // stored as an integer.
    if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > MaxSize) {
        ctx.Error(std::string("\"") + key + "\" must be a whole number from 1 to " + std::to_string(MaxSize));
        return false;
    }
    out = value.get<int>();
    return true;
}

}  // namespace

// Sizes out of range are clamped here, while the document reader refuses them: 0 becomes 1 and
// 10000 becomes 8192. The depth is taken as given.
RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format, std::string assetName)
    : Texture(std::move(assetName)),
      width_(std::clamp(width, 1, MaxSize)),
      height_(std::clamp(height, 1, MaxSize)),
      depth_(depth),
      format_(format) {}

void RenderTexture::Record(std::vector<RenderedText> contents) {
    contents_ = std::move(contents);
    // Counts renders that drew nothing too, which tells them apart from no render at all.
    ++renderCount_;
}

std::shared_ptr<Asset> RenderTexture::Clone() const {
    auto copy = std::make_shared<RenderTexture>(width_, height_, depth_, format_, name + "(Clone)");
    // These two are not constructor arguments, so they have to be carried over by hand.
    copy->filterMode = filterMode;
    copy->wrapMode = wrapMode;
    return copy;
}

const std::shared_ptr<RenderTexture>& RenderTexture::active() { return Active(); }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) { Active() = std::move(texture); }

RenderTextureDescriptor RenderTextureDescriptor::Of(const RenderTexture& texture) {
    return {texture.name, texture.width(), texture.height(), texture.depth(), texture.format()};
}

std::shared_ptr<RenderTexture> RenderTextureDescriptor::Make() const {
    return std::make_shared<RenderTexture>(width, height, depth, format, name);
}

void ReadFieldValue(const Json& in, RenderTextureDescriptor& out, ReadContext& ctx) {
    if (!in.is_object()) {
        ctx.Error("a render texture is an object with \"width\" and \"height\"");
        return;
    }
    // Work goes on in a copy, so an error at a later key leaves `out` untouched and missing keys
    // keep their present values.
    RenderTextureDescriptor d = out;
    if (in.contains("name")) {
        if (!in["name"].is_string()) {
            ctx.Error("\"name\" must be a text");
            return;
        }
        d.name = in["name"].get<std::string>();
    }
    if (!ReadSize(in, "width", d.width, ctx) || !ReadSize(in, "height", d.height, ctx)) return;
    if (in.contains("depth")) {
        if (!in["depth"].is_number_integer()) {
            ctx.Error("\"depth\" must be a whole number");
            return;
        }
        d.depth = in["depth"].get<int>();
    }
    if (in.contains("format")) {
        std::int64_t format = 0;
        if (!Codec::ReadEnum(in["format"], typeid(RenderTextureFormat), 0, 255, format, ctx)) return;
        d.format = static_cast<RenderTextureFormat>(format);
    }
    out = std::move(d);
}

void WriteFieldValue(const RenderTextureDescriptor& value, Json& out, WriteContext&) {
    out = Json::object();
    out["name"] = value.name;
    out["width"] = value.width;
    out["height"] = value.height;
    out["depth"] = value.depth;
    Codec::WriteEnum(typeid(RenderTextureFormat), static_cast<std::int64_t>(value.format), out["format"]);
}

}  // namespace Engine

VESK_REGISTER_ENUM(Engine::RenderTextureFormat, "Engine.RenderTextureFormat",
                   {"ARGB32", Engine::RenderTextureFormat::ARGB32}, {"Depth", Engine::RenderTextureFormat::Depth},
                   {"ARGBHalf", Engine::RenderTextureFormat::ARGBHalf}, {"RGB565", Engine::RenderTextureFormat::RGB565},
                   {"ARGB4444", Engine::RenderTextureFormat::ARGB4444}, {"R8", Engine::RenderTextureFormat::R8})
