#include "engine/asset/Material.h"

#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

namespace {

std::vector<float> Floats(const nlohmann::json& v, size_t minCount, size_t maxCount) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) throw std::invalid_argument("wrong length");
    std::vector<float> out;
    for (const auto& x : v) out.push_back(x.get<float>());
    return out;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader, std::string assetName)
    : Asset(Kind, std::move(assetName)),
      shaderName_(shader ? shader->name : std::string()),
      shader_(std::move(shader)) {}

Material::Material(std::string assetName, std::string shaderName)
    : Asset(Kind, std::move(assetName)), shaderName_(std::move(shaderName)) {}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    shaderName_ = shader ? shader->name : std::string();
    shader_ = std::move(shader);
}

bool Material::HasProperty(std::string_view property) const {
    if (floats_.contains(property) || colors_.contains(property) || vectors_.contains(property) ||
        textures_.contains(property)) {
        return true;
    }
    return shader_ && shader_->FindPropertyIndex(property) >= 0;
}

float Material::GetFloat(std::string_view property) const {
    const auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
    const auto it = colors_.find(property);
    return it == colors_.end() ? Color(0.0f, 0.0f, 0.0f, 0.0f) : it->second;
}

void Material::SetColor(std::string_view property, Color value) {
    colors_.insert_or_assign(std::string(property), value);
}

Vector4 Material::GetVector(std::string_view property) const {
    const auto it = vectors_.find(property);
    if (it != vectors_.end()) return it->second;
    // A colour read as a vector, as shader properties of both kinds share storage.
    const auto c = colors_.find(property);
    return c == colors_.end() ? Vector4() : Vector4(c->second.r, c->second.g, c->second.b, c->second.a);
}

void Material::SetVector(std::string_view property, Vector4 value) {
    vectors_.insert_or_assign(std::string(property), value);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    textures_[std::string(property)].texture = std::move(texture);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const auto it = textures_.find(property);
    return it == textures_.end() ? Vector2(0.0f, 0.0f) : it->second.offset;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    textures_[std::string(property)].offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const auto it = textures_.find(property);
    return it == textures_.end() ? Vector2(1.0f, 1.0f) : it->second.scale;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    textures_[std::string(property)].scale = scale;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) { std::erase(keywords_, std::string(keyword)); }

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : 2000;
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : textures_) out.push_back(k);
    return out;
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    floats_ = other.floats_;
    colors_ = other.colors_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
}

std::shared_ptr<Material> Material::FromDescriptor(std::string assetName, const nlohmann::json& doc,
                                                   const TextureResolver& textures, const ShaderResolver& shaders,
                                                   std::string_view where) {
    const std::string at(where);
    try {
        if (!doc.is_object()) {
            Debug::LogError(at + ": a material descriptor must be a JSON object");
            return nullptr;
        }
        auto material = std::make_shared<Material>(std::move(assetName), doc.value("shader", std::string("Standard")));
        if (shaders) material->shader_ = shaders(material->shaderName_);
        material->renderQueue_ = doc.value("renderQueue", -1);
        // Each section is bound to a local: items() of a temporary would dangle.
        const nlohmann::json none = nlohmann::json::object();
        const nlohmann::json& floats = doc.contains("floats") ? doc["floats"] : none;
        const nlohmann::json& colors = doc.contains("colors") ? doc["colors"] : none;
        const nlohmann::json& vectors = doc.contains("vectors") ? doc["vectors"] : none;
        const nlohmann::json& texturesDoc = doc.contains("textures") ? doc["textures"] : none;
        for (const auto& [k, v] : floats.items()) material->SetFloat(k, v.get<float>());
        for (const auto& [k, v] : colors.items()) {
            const auto c = Floats(v, 3, 4);
            material->SetColor(k, Color(c[0], c[1], c[2], c.size() > 3 ? c[3] : 1.0f));
        }
        for (const auto& [k, v] : vectors.items()) {
            auto c = Floats(v, 2, 4);
            c.resize(4, 0.0f);
            material->SetVector(k, Vector4(c[0], c[1], c[2], c[3]));
        }
        for (const auto& [k, v] : texturesDoc.items()) {
            // Either the texture's reference, or { "texture", "offset", "scale" }.
            const std::string reference = v.is_string() ? v.get<std::string>() : v.value("texture", std::string());
            TextureSlot& slot = material->textures_[k];
            if (v.is_object()) {
                if (v.contains("offset")) {
                    const auto o = Floats(v["offset"], 2, 2);
                    slot.offset = Vector2(o[0], o[1]);
                }
                if (v.contains("scale")) {
                    const auto s = Floats(v["scale"], 2, 2);
                    slot.scale = Vector2(s[0], s[1]);
                }
            }
            if (reference.empty()) continue;
            slot.texture = textures ? textures(reference) : nullptr;
            if (!slot.texture) Debug::LogWarning(at + ": texture '" + reference + "' of " + k + " not found");
        }
        if (doc.contains("keywords")) {
            for (const auto& k : doc["keywords"]) material->EnableKeyword(k.get<std::string>());
        }
        return material;
    } catch (const std::exception& e) {
        Debug::LogError(at + ": malformed material (" + e.what() + ")");
        return nullptr;
    }
}

}  // namespace Engine
