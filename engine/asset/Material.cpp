/*
 * Keeps a material's shader property values and keywords, and loads them from JSON. Values sit in
 * one vector sorted by kind and name: getters search it through Find and fall back to a default,
 * while setters go through Write, which inserts a missing entry in its place. Materials may share
 * one property set, so changes to its contents must pass through Writable, which first gives this
 * material its own. FromDescriptor fills a new material by the same write path.
 */
#include "engine/asset/Material.h"

#include "engine/log/Debug.h"
#include "engine/serialize/JsonInt.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

namespace {

std::vector<float> Floats(const nlohmann::json& v, size_t minCount, size_t maxCount) {
    // Callers index the result up to minCount without further checks. The exception is caught in
    // FromDescriptor, which then rejects the whole material.
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) throw std::invalid_argument("wrong length");
    std::vector<float> out;
    for (const auto& x : v) out.push_back(x.get<float>());
    return out;
}

}  // namespace

// Kind first, then name, as std::less<> orders texts.
bool Material::Before(const Property& p, std::pair<PropertyKind, std::string_view> key) {
    // Both searches and the insertion depend on this order. Kind follows the enum, so a Float "_Z"
    // comes before a Color "_A".
    return p.kind != key.first ? p.kind < key.first : std::string_view(p.name) < key.second;
}

// The name is read before the pointer is moved, which holds because shaderName_ is declared ahead
// of shader_.
Material::Material(std::shared_ptr<Shader> shader, std::string assetName)
    : Asset(Kind, std::move(assetName)),
      shaderName_(shader ? shader->name : std::string()),
      shader_(std::move(shader)) {}

// Only the name is known here; shader_ stays null until a resolver or SetShader supplies one.
Material::Material(std::string assetName, std::string shaderName)
    : Asset(Kind, std::move(assetName)), shaderName_(std::move(shaderName)) {}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    // The name must be copied before the move empties the pointer. A null shader clears both.
    shaderName_ = shader ? shader->name : std::string();
    shader_ = std::move(shader);
}

const Material::Property* Material::Find(PropertyKind kind, std::string_view property) const {
    // No set exists until the first write, so an untouched material costs no allocation for one.
    if (!properties_) return nullptr;
    const std::vector<Property>& values = properties_->values;
    const auto it = std::lower_bound(values.begin(), values.end(), std::pair(kind, property), Before);
    // lower_bound gives the first entry not before the key, which may be a different property or
    // the end. The pointer holds only until the set is next changed.
    return it != values.end() && it->kind == kind && it->name == property ? &*it : nullptr;
}

// Covers three cases: no set yet, a set shared with another material, and a set already its own,
// which is returned as it is.
Material::Properties& Material::Writable() {
    if (!properties_) {
        properties_ = std::make_shared<Properties>();
    } else if (properties_.use_count() > 1) {
        // A written copy usually goes on to set more properties than it copied: room for them now.
        auto own = std::make_shared<Properties>();
        // Reserving before assign keeps the spare room: 5 values get space for at least 21, so
        // later inserts need not reallocate at once.
        own->values.reserve(properties_->values.size() + 16);
        own->values.assign(properties_->values.begin(), properties_->values.end());
        own->keywords = properties_->keywords;
        properties_ = std::move(own);
    }
    return *properties_;
}

Material::Property& Material::Write(PropertyKind kind, std::string_view property) {
    // Writable must run before the search, so that the iterator belongs to the set being changed.
    std::vector<Property>& values = Writable().values;
    const auto it = std::lower_bound(values.begin(), values.end(), std::pair(kind, property), Before);
    if (it != values.end() && it->kind == kind && it->name == property) return *it;
    Property added;
    added.kind = kind;
    added.name = property;
    // Inserting at the search position keeps the vector sorted. The returned reference is
    // invalidated by a later insert, so use it before writing another property.
    return *values.insert(it, std::move(added));
}

bool Material::HasProperty(std::string_view property) const {
    // A name can be stored under several kinds, so each is searched before asking the shader.
    for (PropertyKind kind : {PropertyKind::Float, PropertyKind::Color, PropertyKind::Vector, PropertyKind::Texture}) {
        if (Find(kind, property)) return true;
    }
    return shader_ && shader_->FindPropertyIndex(property) >= 0;
}

float Material::GetFloat(std::string_view property) const {
    const Property* found = Find(PropertyKind::Float, property);
    return found ? found->number : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) { Write(PropertyKind::Float, property).number = value; }

Color Material::GetColor(std::string_view property) const {
    const Property* found = Find(PropertyKind::Color, property);
    return found ? found->color : Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void Material::SetColor(std::string_view property, Color value) { Write(PropertyKind::Color, property).color = value; }

Vector4 Material::GetVector(std::string_view property) const {
    // A stored vector wins over a colour of the same name. The fallback is one way: GetColor does
    // not look at vectors.
    if (const Property* found = Find(PropertyKind::Vector, property)) return found->vector;
    // A colour read as a vector, as shader properties of both kinds share storage.
    const Property* c = Find(PropertyKind::Color, property);
    return c ? Vector4(c->color.r, c->color.g, c->color.b, c->color.a) : Vector4();
}

void Material::SetVector(std::string_view property, Vector4 value) {
    Write(PropertyKind::Vector, property).vector = value;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const Property* found = Find(PropertyKind::Texture, property);
    return found ? found->texture.texture : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // Only the texture pointer changes; an offset or scale set earlier stays.
    Write(PropertyKind::Texture, property).texture.texture = std::move(texture);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const Property* found = Find(PropertyKind::Texture, property);
    return found ? found->texture.offset : Vector2(0.0f, 0.0f);
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    // Creates the texture entry when missing, so HasProperty then reports the name although its
    // texture is null.
    Write(PropertyKind::Texture, property).texture.offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const Property* found = Find(PropertyKind::Texture, property);
    // An absent entry reads as scale 1, matching the default of TextureSlot.
    return found ? found->texture.scale : Vector2(1.0f, 1.0f);
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    Write(PropertyKind::Texture, property).texture.scale = scale;
}

void Material::EnableKeyword(std::string_view keyword) {
    // Checking first prevents duplicates and avoids copying a shared set when nothing would
    // change.
    if (!IsKeywordEnabled(keyword)) Writable().keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Erasing goes through Writable, so other materials sharing the set keep the keyword.
    if (IsKeywordEnabled(keyword)) std::erase(Writable().keywords, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    const std::vector<std::string>& keywords = shaderKeywords();
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

const std::vector<std::string>& Material::shaderKeywords() const {
    // Static, so the returned reference stays valid for a material without a set.
    static const std::vector<std::string> none;
    return properties_ ? properties_->keywords : none;
}

int Material::renderQueue() const {
    // Any negative value defers to the shader, and 2000 applies when there is none.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : 2000;
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
    std::vector<std::string> out;
    if (!properties_) return out;
    // The vector's order makes the names come out sorted. Entries whose texture is null are
    // included.
    for (const Property& p : properties_->values) {
        if (p.kind == PropertyKind::Texture) out.push_back(p.name);
    }
    return out;
}

// Shares the other set instead of copying it, replacing all values and keywords held here. Shader
// and render queue stay, and the next write on either side separates the two.
void Material::CopyPropertiesFromMaterial(const Material& other) { properties_ = other.properties_; }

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
        // Assigned directly, not through SetShader, so the requested name survives when the
        // resolver returns null.
        if (shaders) material->shader_ = shaders(material->shaderName_);
        material->renderQueue_ = JsonInt(doc, "renderQueue", -1);
        // Each section is bound to a local: items() of a temporary would dangle.
        const nlohmann::json none = nlohmann::json::object();
        // contains is asked first because operator[] on a const object requires the key to exist.
        const nlohmann::json& floats = doc.contains("floats") ? doc["floats"] : none;
        const nlohmann::json& colors = doc.contains("colors") ? doc["colors"] : none;
        const nlohmann::json& vectors = doc.contains("vectors") ? doc["vectors"] : none;
        const nlohmann::json& texturesDoc = doc.contains("textures") ? doc["textures"] : none;
        for (const auto& [k, v] : floats.items()) material->SetFloat(k, v.get<float>());
        for (const auto& [k, v] : colors.items()) {
            const auto c = Floats(v, 3, 4);
            // Alpha is optional: [1, 0, 0] becomes opaque red.
            material->SetColor(k, Color(c[0], c[1], c[2], c.size() > 3 ? c[3] : 1.0f));
        }
        for (const auto& [k, v] : vectors.items()) {
            auto c = Floats(v, 2, 4);
            // Pads short vectors with zeros: [2, 3] becomes (2, 3, 0, 0).
            c.resize(4, 0.0f);
            material->SetVector(k, Vector4(c[0], c[1], c[2], c[3]));
        }
        for (const auto& [k, v] : texturesDoc.items()) {
            // Either the texture's reference, or { "texture", "offset", "scale" }.
            const std::string reference = v.is_string() ? v.get<std::string>() : v.value("texture", std::string());
            // The slot is made before the reference is checked, so an entry with only an offset or
            // scale is kept. The reference stays valid because nothing else is written to the
            // material during this pass.
            TextureSlot& slot = material->Write(PropertyKind::Texture, k).texture;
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
            // Without a resolver, every named texture is left null and warned about.
            slot.texture = textures ? textures(reference) : nullptr;
            if (!slot.texture) Debug::LogWarning(at + ": texture '" + reference + "' of " + k + " not found");
        }
        if (doc.contains("keywords")) {
            // Repeated keywords collapse into one, at the position of the first.
            for (const auto& k : doc["keywords"]) material->EnableKeyword(k.get<std::string>());
        }
        return material;
    } catch (const std::exception& e) {
        Debug::LogError(at + ": malformed material (" + e.what() + ")");
        return nullptr;
    }
}

}  // namespace Engine
