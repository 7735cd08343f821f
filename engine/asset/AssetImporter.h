#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/AssetCatalog.h"
#include "engine/asset/SpriteSheet.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture2D;

// Turns catalog records into assets and keeps what it loaded, so one record gives one shared
// object until it is unloaded. A bundle owns one for its archive; Resources one for its folder.
class AssetImporter {
public:
    AssetImporter(AssetCatalog catalog, AssetCatalog::Reader read, std::string where);

    const AssetCatalog& catalog() const { return catalog_; }
    const std::string& where() const { return where_; }

    // Null (and the failure logged) when the record's file does not import.
    std::shared_ptr<Asset> Load(size_t index);
    // The first candidate of an accepted kind (any kind for nullopt). When candidates exist
    // but none is of that kind, a warning names the asset and the kinds asked for and found.
    std::shared_ptr<Asset> LoadFirst(const std::vector<size_t>& candidates, std::optional<AssetKind> kind,
                                     std::string_view requested);
    std::vector<std::shared_ptr<Asset>> LoadAll(const std::vector<size_t>& candidates, std::optional<AssetKind> kind);

    // Forgets every loaded object; with `destroy` they are also marked destroyed.
    void UnloadAll(bool destroy);
    // Forgets one object so that the next load reads it again.
    bool Unload(const Asset* asset);
    // Forgets the objects that nobody but this importer holds.
    size_t UnloadUnused();

private:
    std::shared_ptr<Asset> Import(const AssetRecord& record);
    std::shared_ptr<Asset> ImportSprite(const AssetRecord& record);
    std::shared_ptr<Asset> ImportAtlas(const AssetRecord& record, const std::vector<std::uint8_t>& bytes);
    std::shared_ptr<Asset> ImportMaterial(const AssetRecord& record, const std::vector<std::uint8_t>& bytes);
    std::shared_ptr<Texture2D> TextureOf(const std::string& entry);
    // A record of `kind` named by `reference` from beside `fromEntry`: a path relative to its
    // folder, or a bare name anywhere.
    std::optional<size_t> Resolve(const std::string& fromEntry, std::string_view reference, AssetKind kind) const;
    const SpriteSheet* SheetOf(const std::string& meta);
    std::string At(const AssetRecord& record) const;

    AssetCatalog catalog_;
    AssetCatalog::Reader read_;
    std::string where_;
    std::vector<std::shared_ptr<Asset>> loaded_;
    std::vector<bool> importing_;  // guards against a descriptor that refers to itself
    std::vector<bool> failed_;     // logged once; not retried until unloaded
    std::map<std::string, std::optional<SpriteSheet>> sheets_;
};

}  // namespace Engine
