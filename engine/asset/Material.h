#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/Shader.h"
#include "engine/asset/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Shader property values and keywords. Renderers share a material or hold their own copy
// (Clone), as the game chooses; nothing draws, so the values are what code reads back.
class Material : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Material;

    explicit Material(std::shared_ptr<Shader> shader, std::string assetName = "");
    Material(std::string assetName, std::string shaderName);

    using TextureResolver = std::function<std::shared_ptr<Texture>(std::string_view reference)>;
    using ShaderResolver = std::function<std::shared_ptr<Shader>(std::string_view shaderName)>;
    // From { "shader", "renderQueue", "floats", "colors", "vectors", "textures", "keywords" }
    // (see data/README.md). A texture the resolver cannot find is warned and left unset.
    static std::shared_ptr<Material> FromDescriptor(std::string assetName, const nlohmann::json& doc,
                                                    const TextureResolver& textures, const ShaderResolver& shaders,
                                                    std::string_view where);

    const std::string& shaderName() const { return shaderName_; }
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);

    // A property set on the material, or declared by its shader.
    bool HasProperty(std::string_view property) const;

    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);

    // "_Color" and "_MainTex", the properties the original's shortcuts name.
    Color color() const { return GetColor("_Color"); }
    void setColor(Color value) { SetColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // In the order they were enabled.
    const std::vector<std::string>& shaderKeywords() const;

    // -1 means the shader's queue.
    int renderQueue() const;
    void setRenderQueue(int queue) { renderQueue_ = queue; }

    std::vector<std::string> GetTexturePropertyNames() const;
    void CopyPropertiesFromMaterial(const Material& other);

    std::shared_ptr<Asset> Clone() const override { return CloneAs<Material>(); }

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 offset{0.0f, 0.0f};
        Vector2 scale{1.0f, 1.0f};
    };

    enum class PropertyKind { Float, Color, Vector, Texture };

    // One value of one kind; the kinds are apart, so a name may hold a float and a colour.
    struct Property {
        PropertyKind kind = PropertyKind::Float;
        std::string name;
        float number = 0.0f;
        Color color;
        Vector4 vector;
        TextureSlot texture;
    };

    // Sorted by kind, then name. Copies of a material share one set until one of them writes:
    // most copies of a part's material are only read, or written once after the copy.
    struct Properties {
        std::vector<Property> values;
        std::vector<std::string> keywords;
    };

    static bool Before(const Property& p, std::pair<PropertyKind, std::string_view> key);
    const Property* Find(PropertyKind kind, std::string_view property) const;
    // The property, added with its defaults when missing, in a set no other copy shares.
    Property& Write(PropertyKind kind, std::string_view property);
    Properties& Writable();

    std::string shaderName_;
    std::shared_ptr<Shader> shader_;
    std::shared_ptr<Properties> properties_;
    int renderQueue_ = -1;
};

}  // namespace Engine
