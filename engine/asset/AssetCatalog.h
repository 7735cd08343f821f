#pragma once

#include "engine/asset/Asset.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

// One loadable asset of a bundle or of the built-in folder.
struct AssetRecord {
    std::string name;  // file name without its extension(s), or a sprite's name; case kept
    AssetKind kind = AssetKind::Other;
    std::string entry;   // path of the file inside the bundle or folder, '/'-separated
    std::string meta;    // the sprite sheet beside a texture, or empty
    std::string sprite;  // the sprite's name in that sheet; empty for the whole-texture sprite

    bool operator==(const AssetRecord&) const = default;
};

// The assets of a set of files, by the kind rules of file extensions (see data/README.md).
// Bundles keep their catalog in their manifest; the built-in folder builds one from its tree.
class AssetCatalog {
public:
    enum class Mode {
        Bundle,  // names are unique in the whole set; a clash is an error
        Folder,  // names are unique per folder; a clash is warned and the first file wins
    };

    struct FileRule {
        enum class Role { Asset, SpriteSheet, Skip } role = Role::Skip;
        AssetKind kind = AssetKind::Other;
        std::string name;
    };

    using Reader = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& entry)>;

    AssetCatalog() = default;

    // `files` are relative paths. `read` gives a sprite sheet's bytes. nullopt after logging
    // the error (naming `where`) when a Bundle-mode set is inconsistent.
    static std::optional<AssetCatalog> Build(std::vector<std::string> files, const Reader& read,
                                             std::string_view where, Mode mode);
    // The manifest form; every path must be safe and `hasEntry` true for it.
    static std::optional<AssetCatalog> FromJson(const nlohmann::json& assets,
                                                const std::function<bool(const std::string&)>& hasEntry,
                                                std::string_view where);
    nlohmann::ordered_json ToJson() const;

    static FileRule Classify(std::string_view fileName);
    // Relative, '/'-separated, without empty, "." or ".." parts, drive letters or backslashes.
    static bool IsSafeEntryPath(std::string_view path);
    static std::string ToLower(std::string_view text);
    static std::string FolderOf(std::string_view entry);

    const std::vector<AssetRecord>& records() const { return records_; }
    // Indexes of the records of that name (any letter case), in catalog order.
    std::vector<size_t> Find(std::string_view name) const;
    // The same, limited to the records whose file lies directly in `folder`.
    std::vector<size_t> FindInFolder(std::string_view folder, std::string_view name) const;
    // Records whose file lies in `folder` or below it, in catalog order.
    std::vector<size_t> Under(std::string_view folder) const;
    // Records that come from the file at `path` (without extension): a texture and its sprites.
    std::vector<size_t> OfFile(std::string_view path) const;

private:
    void Index();

    std::vector<AssetRecord> records_;
    std::unordered_multimap<std::string, size_t> byName_;
    std::unordered_multimap<std::string, size_t> byPath_;  // lower folder + '/' + lower name
};

}  // namespace Engine
