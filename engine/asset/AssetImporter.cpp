/*
 * Imports catalog records into asset objects on first request and hands out the same object until
 * it is unloaded. Load is the way in: it looks at the state kept per record position in loaded_,
 * importing_ and failed_, then calls Import, which reads the file and picks a loader by kind.
 * Sprites, atlases and materials call Load again for the textures, sprites and shaders they need,
 * so these are shared too and a loop of references is noticed. Sprite sheets have a cache of their
 * own in sheets_.
 */
#include "engine/asset/AssetImporter.h"

#include "engine/asset/AudioClip.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/Cubemap.h"
#include "engine/asset/Font.h"
#include "engine/asset/LightProbes.h"
#include "engine/asset/Material.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Shader.h"
#include "engine/asset/Sprite.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/asset/SpriteSheet.h"
#include "engine/asset/TextAsset.h"
#include "engine/asset/Texture2D.h"
#include "engine/asset/VideoClip.h"
#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

namespace {

std::optional<nlohmann::json> ParseJson(const std::vector<std::uint8_t>& bytes, const std::string& at) {
    auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded()) {
        Debug::LogError(at + ": not valid JSON");
        return std::nullopt;
    }
    return doc;
}

std::string KindList(const AssetCatalog& catalog, const std::vector<size_t>& candidates) {
    std::string out;
    for (size_t i : candidates) {
        const std::string kind = AssetKindName(catalog.records()[i].kind);
        if (out.find(kind) != std::string::npos) continue;
        if (!out.empty()) out += ", ";
        out += kind;
    }
    return out;
}

bool EndsWithLower(const std::string& text, std::string_view suffix) {
    return AssetCatalog::ToLower(text).ends_with(suffix);
}

}  // namespace

// The catalog argument has been moved from by the time the vectors are sized, so they ask
// catalog_. This needs catalog_ declared before them in the class, since members are initialised
// in that order.
AssetImporter::AssetImporter(AssetCatalog catalog, AssetCatalog::Reader read, std::string where)
    : catalog_(std::move(catalog)),
      read_(std::move(read)),
      where_(std::move(where)),
      loaded_(catalog_.records().size()),
      importing_(catalog_.records().size(), false),
      failed_(catalog_.records().size(), false) {}

std::string AssetImporter::At(const AssetRecord& record) const { return where_ + ": " + record.entry; }

std::shared_ptr<Asset> AssetImporter::Load(size_t index) {
    if (index >= loaded_.size()) return nullptr;
    if (loaded_[index]) return loaded_[index];
    if (failed_[index]) return nullptr;
    // Set while this record's import is still running further up the call stack. The inner call
    // gets null, and the outer import decides what that means for its asset.
    if (importing_[index]) {
        Debug::LogError(At(catalog_.records()[index]) + ": refers to itself");
        return nullptr;
    }
    importing_[index] = true;
    auto asset = Import(catalog_.records()[index]);
    importing_[index] = false;
    loaded_[index] = asset;
    // A failure sticks: later calls return null without reading or logging again until UnloadAll
    // clears the flag. Unload does not clear it.
    failed_[index] = !asset;
    return asset;
}

std::shared_ptr<Asset> AssetImporter::LoadFirst(const std::vector<size_t>& candidates, std::optional<AssetKind> kind,
                                                std::string_view requested) {
    for (size_t i : candidates) {
        // The first fitting candidate decides: if its import fails, the result is null and later
        // ones are not tried.
        if (!kind || AssetKindAccepts(*kind, catalog_.records()[i].kind)) return Load(i);
    }
    // Without a kind the loop has already returned for any candidate, so kind holds a value
    // whenever this branch runs.
    if (!candidates.empty()) {
        Debug::LogWarning(where_ + ": asset '" + std::string(requested) + "' is " + KindList(catalog_, candidates) +
                          ", not " + AssetKindName(*kind));
    }
    return nullptr;
}

std::vector<std::shared_ptr<Asset>> AssetImporter::LoadAll(const std::vector<size_t>& candidates,
                                                           std::optional<AssetKind> kind) {
    std::vector<std::shared_ptr<Asset>> out;
    for (size_t i : candidates) {
        if (kind && !AssetKindAccepts(*kind, catalog_.records()[i].kind)) continue;
        if (auto asset = Load(i)) out.push_back(std::move(asset));
    }
    return out;
}

void AssetImporter::UnloadAll(bool destroy) {
    for (auto& asset : loaded_) {
        if (asset && destroy) asset->MarkDestroyed();
        asset.reset();
    }
    failed_.assign(failed_.size(), false);
    sheets_.clear();
}

bool AssetImporter::Unload(const Asset* asset) {
    bool found = false;
    for (auto& held : loaded_) {
        // Testing held first keeps a null argument from matching empty slots. Other owners keep
        // the object, unmarked, and the next load makes a second one; a sprite loaded again still
        // uses the sheet cached in sheets_.
        if (held && held.get() == asset) {
            held.reset();
            found = true;
        }
    }
    return found;
}

size_t AssetImporter::UnloadUnused() {
    // A sprite holds its texture and an atlas its sprites, so freeing one can free another;
    // repeat until nothing more goes.
    size_t freed = 0;
    for (bool again = true; again;) {
        again = false;
        for (auto& held : loaded_) {
            // A count of 1 is the slot itself. Say a texture sits before its only sprite and
            // nobody else holds either: the first pass sees the texture at 2 and frees the sprite,
            // the second frees the texture, the third frees nothing, and the result is 2.
            if (held && held.use_count() == 1) {
                held.reset();
                ++freed;
                again = true;
            }
        }
    }
    return freed;
}

std::shared_ptr<Asset> AssetImporter::Import(const AssetRecord& record) {
    // Sent off before the read: a sprite's entry is its texture's file, which ImportSprite gets as
    // a shared texture through Load instead of decoding it again.
    if (record.kind == AssetKind::Sprite) return ImportSprite(record);
    const std::string at = At(record);
    auto bytes = read_(record.entry);
    if (!bytes) {
        Debug::LogError(at + ": cannot be read");
        return nullptr;
    }
    switch (record.kind) {
        case AssetKind::Other:
            // The catalog files light probes under Other, so the file name tells them apart; other
            // files of this kind fall through and become a TextAsset that is given their kind.
            if (EndsWithLower(record.entry, ".lightprobes.json")) {
                auto doc = ParseJson(*bytes, at);
                return doc ? LightProbes::FromDescriptor(record.name, *doc, at) : nullptr;
            }
            [[fallthrough]];
        case AssetKind::Text:
        case AssetKind::Bytes:
            return std::make_shared<TextAsset>(record.name, std::move(*bytes), record.kind);
        case AssetKind::Texture:
            if (EndsWithLower(record.entry, ".cubemap.json")) {
                auto doc = ParseJson(*bytes, at);
                return doc ? Cubemap::FromDescriptor(record.name, *doc, at) : nullptr;
            }
            return Texture2D::FromPNG(record.name, *bytes, at);
        case AssetKind::SpriteAtlas:
            return ImportAtlas(record, *bytes);
        case AssetKind::Material:
            return ImportMaterial(record, *bytes);
        case AssetKind::AudioClip:
            if (EndsWithLower(record.entry, ".wav")) return AudioClip::FromWav(record.name, *bytes, at);
            break;
        default:
            break;
    }
    // Reached by the kinds stored as JSON descriptors, among them an audio clip whose file is not
    // a ".wav".
    auto doc = ParseJson(*bytes, at);
    if (!doc) return nullptr;
    switch (record.kind) {
        case AssetKind::Prefab:
        case AssetKind::Controller:
            if (!doc->is_object()) {
                Debug::LogError(at + ": must hold a JSON object");
                return nullptr;
            }
            if (record.kind == AssetKind::Prefab) return std::make_shared<PrefabAsset>(record.name, std::move(*doc));
            return std::make_shared<ControllerAsset>(record.name, std::move(*doc));
        case AssetKind::AudioClip: return AudioClip::FromDescriptor(record.name, *doc, at);
        case AssetKind::VideoClip: return VideoClip::FromDescriptor(record.name, *doc, at);
        case AssetKind::Font: return Font::FromDescriptor(record.name, *doc, at);
        case AssetKind::Shader: return Shader::FromDescriptor(record.name, *doc, at);
        default: return nullptr;
    }
}

std::shared_ptr<Texture2D> AssetImporter::TextureOf(const std::string& entry) {
    const auto& records = catalog_.records();
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].kind == AssetKind::Texture && records[i].entry == entry) {
            return std::dynamic_pointer_cast<Texture2D>(Load(i));
        }
    }
    return nullptr;
}

const SpriteSheet* AssetImporter::SheetOf(const std::string& meta) {
    auto it = sheets_.find(meta);
    if (it == sheets_.end()) {
        std::optional<SpriteSheet> sheet;
        const std::string at = where_ + ": " + meta;
        if (auto bytes = read_(meta)) {
            if (auto doc = ParseJson(*bytes, at)) sheet = SpriteSheet::Parse(*doc, at);
        } else {
            Debug::LogError(at + ": cannot be read");
        }
        // A failed sheet is stored as nullopt, so it is read and logged once for all of its
        // sprites. std::map does not move its elements, so the returned pointer holds until
        // UnloadAll clears the map.
        it = sheets_.emplace(meta, std::move(sheet)).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::shared_ptr<Asset> AssetImporter::ImportSprite(const AssetRecord& record) {
    auto texture = TextureOf(record.entry);
    if (!texture) return nullptr;
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    if (record.meta.empty()) {
        return std::make_shared<Sprite>(texture, Rect(0, 0, w, h), Vector2(0.5f, 0.5f), 100.0f, Vector4(), record.name);
    }
    const SpriteSheet* sheet = SheetOf(record.meta);
    const SpriteSheet::Entry* e = sheet ? sheet->Find(record.sprite) : nullptr;
    if (!e) {
        if (sheet) Debug::LogError(At(record) + ": sprite '" + record.sprite + "' is not in " + record.meta);
        return nullptr;
    }
    const auto& r = e->rect;
    // The values are x, y, width and height. Touching the edge is allowed: in a texture 64 wide, x
    // 48 with width 16 ends at 64 and passes, while x 50 ends at 66 and is refused.
    if (r[0] < 0 || r[1] < 0 || r[0] + r[2] > w || r[1] + r[3] > h) {
        Debug::LogError(At(record) + ": sprite '" + e->name + "' lies outside its " + std::to_string(texture->width()) +
                        "x" + std::to_string(texture->height()) + " texture");
        return nullptr;
    }
    return std::make_shared<Sprite>(texture, Rect(r[0], r[1], r[2], r[3]), Vector2(e->pivot[0], e->pivot[1]),
                                    sheet->pixelsPerUnit,
                                    Vector4(e->border[0], e->border[1], e->border[2], e->border[3]), e->name);
}

std::optional<size_t> AssetImporter::Resolve(const std::string& fromEntry, std::string_view reference,
                                             AssetKind kind) const {
    // From "ui/main.mat.json", the reference "icons/ok" splits into "icons" and "ok", and near
    // becomes "ui/icons". References name assets as the catalog does, without extension.
    const std::string folder = AssetCatalog::FolderOf(fromEntry);
    const std::string refFolder = AssetCatalog::FolderOf(reference);
    const std::string refName(reference.substr(refFolder.empty() ? 0 : refFolder.size() + 1));
    const std::string near = folder.empty() ? refFolder : (refFolder.empty() ? folder : folder + "/" + refFolder);
    auto pick = [&](const std::vector<size_t>& found) -> std::optional<size_t> {
        for (size_t i : found) {
            // The kind must be equal, as a texture and its whole-image sprite share one name.
            if (catalog_.records()[i].kind == kind) return i;
        }
        return std::nullopt;
    };
    // A reference with ".." parts fails this test, so a path can only lead into the folder of
    // fromEntry or below it.
    if (AssetCatalog::IsSafeEntryPath(near + (near.empty() ? "" : "/") + refName)) {
        if (auto i = pick(catalog_.FindInFolder(near, refName))) return i;
    }
    // Only a bare name is then looked up in the whole catalog, where the first of the kind in
    // catalog order wins; a reference with a folder gets no second try.
    if (refFolder.empty()) return pick(catalog_.Find(refName));
    return std::nullopt;
}

std::shared_ptr<Asset> AssetImporter::ImportAtlas(const AssetRecord& record, const std::vector<std::uint8_t>& bytes) {
    const std::string at = At(record);
    auto doc = ParseJson(bytes, at);
    if (!doc) return nullptr;
    // The order matters: operator[] on this non-const document would add a missing key, so
    // contains comes first.
    if (!doc->is_object() || !doc->contains("packables") || !(*doc)["packables"].is_array()) {
        Debug::LogError(at + ": an atlas needs a \"packables\" list of textures");
        return nullptr;
    }
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const auto& p : (*doc)["packables"]) {
        const std::string reference = p.is_string() ? p.get<std::string>() : std::string();
        const auto texture = reference.empty() ? std::nullopt : Resolve(record.entry, reference, AssetKind::Texture);
        if (!texture) {
            Debug::LogError(at + ": packable '" + reference + "' is no texture here");
            return nullptr;
        }
        const std::string& entry = catalog_.records()[*texture].entry;
        // Takes the whole-image sprite, or all those of the sheet, in catalog order. One that
        // fails to load fails the atlas, and a texture listed twice adds its sprites twice.
        for (size_t i = 0; i < catalog_.records().size(); ++i) {
            const auto& r = catalog_.records()[i];
            if (r.kind != AssetKind::Sprite || r.entry != entry) continue;
            auto sprite = std::dynamic_pointer_cast<Sprite>(Load(i));
            if (!sprite) return nullptr;
            sprites.push_back(std::move(sprite));
        }
    }
    return std::make_shared<SpriteAtlas>(record.name, std::move(sprites));
}

std::shared_ptr<Asset> AssetImporter::ImportMaterial(const AssetRecord& record,
                                                     const std::vector<std::uint8_t>& bytes) {
    const std::string at = At(record);
    auto doc = ParseJson(bytes, at);
    if (!doc) return nullptr;
    // Gives null both for a reference that resolves to nothing and for a texture that fails to
    // load. Unlike TextureOf, it takes any Texture and not just a Texture2D.
    auto textures = [&](std::string_view reference) -> std::shared_ptr<Texture> {
        const auto i = Resolve(record.entry, reference, AssetKind::Texture);
        return i ? std::dynamic_pointer_cast<Texture>(Load(*i)) : nullptr;
    };
    auto shaders = [&](std::string_view shaderName) -> std::shared_ptr<Shader> {
        // A shader packed beside the material by its file name; others are found by name at run time.
        const auto i = Resolve(record.entry, shaderName, AssetKind::Shader);
        return i ? std::dynamic_pointer_cast<Shader>(Load(*i)) : nullptr;
    };
    // Both callbacks capture this call's arguments by reference, so they must not be kept beyond
    // it.
    return Material::FromDescriptor(record.name, *doc, textures, shaders, at);
}

}  // namespace Engine
