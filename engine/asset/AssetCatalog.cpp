/*
 * Turns a list of file paths, or the asset list of a manifest, into records and answers lookups on
 * them by name, folder or file. Build derives kinds and names from the file names, adds sprite
 * records for PNG textures, then sorts and drops or rejects duplicates; FromJson checks the
 * manifest's records and takes them as given. Both end with Index, which fills two hash tables
 * with positions in records_, so the records must not move after it. Lookups ignore the case of
 * ASCII letters and return such positions in ascending order.
 */
#include "engine/asset/AssetCatalog.h"

#include "engine/asset/SpriteSheet.h"
#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace Engine {

namespace {

constexpr std::string_view SpriteSheetSuffix = ".sprites.json";

struct SuffixRule {
    std::string_view suffix;
    AssetKind kind;
};

// Compound suffixes come first so that "x.prefab.json" is not taken for plain JSON text.
constexpr std::array<SuffixRule, 24> SuffixRules = {{
    {".prefab.json", AssetKind::Prefab},
    {".controller.json", AssetKind::Controller},
    {".atlas.json", AssetKind::SpriteAtlas},
    {".clip.json", AssetKind::AudioClip},
    {".video.json", AssetKind::VideoClip},
    {".font.json", AssetKind::Font},
    {".shader.json", AssetKind::Shader},
    {".mat.json", AssetKind::Material},
    {".cubemap.json", AssetKind::Texture},
    {".lightprobes.json", AssetKind::Other},
    {".png", AssetKind::Texture},
    {".wav", AssetKind::AudioClip},
    {".bytes", AssetKind::Bytes},
    {".txt", AssetKind::Text},
    {".csv", AssetKind::Text},
    {".tsv", AssetKind::Text},
    {".json", AssetKind::Text},
    {".xml", AssetKind::Text},
    {".yaml", AssetKind::Text},
    {".yml", AssetKind::Text},
    {".html", AssetKind::Text},
    {".htm", AssetKind::Text},
    {".fnt", AssetKind::Text},
    {".tbl", AssetKind::Text},
}};

// Changes only A to Z, whatever the locale, so the bytes of a UTF-8 name beyond ASCII pass
// unchanged and compare exactly.
char LowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Equal once both are lower-cased as ToLower does (through LowerLetter).
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerLetter(x) == LowerLetter(y); });
}

// The suffixes are lower case; a file's may be in any case.
bool EndsWithLetters(std::string_view text, std::string_view suffix) {
    return text.size() > suffix.size() && SameLetters(text.substr(text.size() - suffix.size()), suffix);
}

// A file's rule, its name being the first nameLength letters of the file name.
struct FileKind {
    AssetCatalog::FileRule::Role role = AssetCatalog::FileRule::Role::Skip;
    AssetKind kind = AssetKind::Other;
    size_t nameLength = 0;
};

FileKind KindOfFile(std::string_view fileName) {
    using Role = AssetCatalog::FileRule::Role;
    if (fileName.empty() || fileName.front() == '.') return {};
    // Tested before the table, whose ".json" rule would otherwise turn a sprite sheet into a text
    // asset.
    if (EndsWithLetters(fileName, SpriteSheetSuffix)) {
        return {Role::SpriteSheet, AssetKind::Other, fileName.size() - SpriteSheetSuffix.size()};
    }
    // The first match wins: "Door.prefab.json" stops at ".prefab.json" with 16 - 12 = 4 letters,
    // "Door"; reaching ".json" would give a text asset named "Door.prefab".
    for (const auto& r : SuffixRules) {
        if (EndsWithLetters(fileName, r.suffix)) return {Role::Asset, r.kind, fileName.size() - r.suffix.size()};
    }
    // Unknown extensions lose only their last part, so "a.b.bin" is named "a.b"; a name without a
    // dot is kept whole.
    const size_t dot = fileName.rfind('.');
    return {Role::Asset, AssetKind::Other, dot == std::string_view::npos || dot == 0 ? fileName.size() : dot};
}

std::string_view FileNameIn(std::string_view entry) {
    const size_t slash = entry.rfind('/');
    return slash == std::string_view::npos ? entry : entry.substr(slash + 1);
}

// As the lower-case copies of both would compare, letter by letter as unsigned characters.
int CompareLetters(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(LowerLetter(a[i]));
        const auto y = static_cast<unsigned char>(LowerLetter(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Catalog order: by name regardless of case, then kind (a texture before its sprite), then file.
// Compared in place: the sort of a folder's thousand files would otherwise copy texts at every step.
bool RecordLess(const AssetRecord& a, const AssetRecord& b) {
    if (const int byName = CompareLetters(a.name, b.name); byName != 0) return byName < 0;
    return std::tie(a.kind, a.entry, a.sprite) < std::tie(b.kind, b.entry, b.sprite);
}

std::optional<SpriteSheet> ReadSheet(const AssetCatalog::Reader& read, const std::string& entry,
                                     std::string_view where) {
    const std::string at = std::string(where) + ": " + entry;
    auto bytes = read(entry);
    if (!bytes) {
        Debug::LogError(at + ": cannot be read");
        return std::nullopt;
    }
    auto doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (doc.is_discarded()) {
        Debug::LogError(at + ": not valid JSON");
        return std::nullopt;
    }
    return SpriteSheet::Parse(doc, at);
}

}  // namespace

// Index makes its keys with this, while FindInFolder folds its key letter by letter with
// LowerLetter, so both must treat case the same way.
std::string AssetCatalog::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerLetter(c);
    return out;
}

std::string AssetCatalog::FolderOf(std::string_view entry) {
    const size_t slash = entry.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(entry.substr(0, slash));
}

AssetCatalog::FileRule AssetCatalog::Classify(std::string_view fileName) {
    const FileKind found = KindOfFile(fileName);
    return {found.role, found.kind, std::string(fileName.substr(0, found.nameLength))};
}

bool AssetCatalog::IsSafeEntryPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    if (path.size() >= 2 && path[1] == ':') return false;
    size_t start = 0;
    // The <= lets the loop run once more after a trailing slash: for "a/" start becomes 2, the
    // length, and the empty last part is refused. For "a/b" it becomes 4, past the length 3, and
    // the loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<AssetCatalog> AssetCatalog::Build(std::vector<std::string> files, const Reader& read,
                                                std::string_view where, Mode mode) {
    // The order in which files arrive must not change the result: it would decide which of two
    // sheets whose paths differ only in case stays in the map, where the later one overwrites.
    std::sort(files.begin(), files.end());
    // Sprite sheets by the lower-case path of the texture they describe.
    std::map<std::string, std::string> sheets;
    for (const auto& f : files) {
        if (KindOfFile(FileNameIn(f)).role != FileRule::Role::SpriteSheet) continue;
        const FileRule rule = Classify(FileNameIn(f));
        const std::string folder = FolderOf(f);
        // "ui/Icons.sprites.json" is stored under "ui/icons.png", the key that the next pass looks
        // up for the texture "ui/Icons.png".
        sheets[ToLower((folder.empty() ? "" : folder + "/") + rule.name + ".png")] = f;
    }

    AssetCatalog catalog;
    bool failed = false;
    for (const auto& f : files) {
        const FileRule rule = Classify(FileNameIn(f));
        if (rule.role != FileRule::Role::Asset) continue;
        catalog.records_.push_back({rule.name, rule.kind, f, "", ""});
        if (rule.kind != AssetKind::Texture || !EndsWithLetters(f, ".png")) continue;
        const auto sheetAt = sheets.find(ToLower(f));
        if (sheetAt == sheets.end()) {
            // No sheet: the whole image is one sprite. It shares the texture's name, which is no
            // clash because duplicates are judged per kind.
            catalog.records_.push_back({rule.name, AssetKind::Sprite, f, "", ""});
            continue;
        }
        const auto sheet = ReadSheet(read, sheetAt->second, where);
        // The texture record stays without sprites, and the loop goes on so that the other sheets
        // are still checked. Only Bundle mode then gives up; Folder mode returns the catalog
        // without those sprites.
        if (!sheet) {
            failed = true;
            continue;
        }
        for (const auto& s : sheet->sprites) {
            catalog.records_.push_back({s.name, AssetKind::Sprite, f, sheetAt->second, s.name});
        }
    }
    for (const auto& [texture, sheet] : sheets) {
        const auto named = [&texture](const std::string& f) { return SameLetters(f, texture); };
        if (std::none_of(files.begin(), files.end(), named)) {
            Debug::LogWarning(std::string(where) + ": " + sheet + " describes no texture beside it");
        }
    }
    if (failed && mode == Mode::Bundle) return std::nullopt;

    // Must come before the duplicate pass, which keeps the first record it meets: once sorted,
    // that is the one with the lowest entry path.
    std::stable_sort(catalog.records_.begin(), catalog.records_.end(), RecordLess);
    std::set<std::tuple<std::string, std::string, int>> seen;
    std::vector<AssetRecord> kept;
    for (auto& r : catalog.records_) {
        // "a/Door.png" and "b/door.png" get the scopes "a" and "b" in Folder mode, so both stay;
        // in Bundle mode both scopes are empty and the second is an error. "a/Notes.csv" and
        // "a/notes.txt" clash in either mode, being text assets of one name.
        const std::string scope = mode == Mode::Folder ? ToLower(FolderOf(r.entry)) : std::string();
        if (seen.insert({scope, ToLower(r.name), static_cast<int>(r.kind)}).second) {
            kept.push_back(std::move(r));
            continue;
        }
        const std::string message = std::string(where) + ": two " + AssetKindName(r.kind) + " assets are named '" +
                                    r.name + "' (" + r.entry + ")";
        if (mode == Mode::Bundle) {
            Debug::LogError(message);
            failed = true;
        } else {
            Debug::LogWarning(message + "; the first is kept");
        }
    }
    if (failed && mode == Mode::Bundle) return std::nullopt;
    catalog.records_ = std::move(kept);
    catalog.Index();
    return catalog;
}

std::optional<AssetCatalog> AssetCatalog::FromJson(const nlohmann::json& assets,
                                                   const std::function<bool(const std::string&)>& hasEntry,
                                                   std::string_view where) {
    auto fail = [&](const std::string& why) {
        Debug::LogError(std::string(where) + ": " + why);
        return std::nullopt;
    };
    if (!assets.is_array()) return fail("the manifest has no \"assets\" list");
    AssetCatalog catalog;
    for (const auto& a : assets) {
        if (!a.is_object()) return fail("a manifest asset is not an object");
        AssetRecord r;
        // A missing key and one of the wrong type both read as empty, so a mistyped "meta" or
        // "sprite" counts as absent, while an empty name or entry is refused below.
        const auto str = [&](const char* key) {
            const auto it = a.find(key);
            return it != a.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        r.name = str("name");
        r.entry = str("entry");
        r.meta = str("meta");
        r.sprite = str("sprite");
        const auto kind = AssetKindFromName(str("kind"));
        if (r.name.empty() || !kind) return fail("a manifest asset lacks a name or a known kind");
        r.kind = *kind;
        for (const std::string* path : {&r.entry, &r.meta}) {
            // Compares addresses, not texts: only the meta field may be empty. An empty entry goes
            // on to IsSafeEntryPath, which refuses it.
            if (path == &r.meta && path->empty()) continue;
            if (!IsSafeEntryPath(*path)) return fail("manifest path '" + *path + "' escapes the bundle");
            if (!hasEntry(*path)) return fail("manifest names entry '" + *path + "' that the archive lacks");
        }
        // Records keep the manifest's order and are not tested for duplicates here, so that order
        // is what the lookups return.
        catalog.records_.push_back(std::move(r));
    }
    catalog.Index();
    return catalog;
}

nlohmann::ordered_json AssetCatalog::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& r : records_) {
        nlohmann::ordered_json a;
        a["name"] = r.name;
        a["kind"] = AssetKindName(r.kind);
        a["entry"] = r.entry;
        // Left out when empty, as FromJson reads a missing key back as empty.
        if (!r.meta.empty()) a["meta"] = r.meta;
        if (!r.sprite.empty()) a["sprite"] = r.sprite;
        out.push_back(std::move(a));
    }
    return out;
}

void AssetCatalog::Index() {
    byName_.clear();
    byPath_.clear();
    for (size_t i = 0; i < records_.size(); ++i) {
        const std::string lowerName = ToLower(records_[i].name);
        byName_.emplace(lowerName, i);
        // "UI/Icons.png" gives the key "ui/icons", and a file in the top folder one with a leading
        // slash, "/icons". A sprite from a sheet is keyed by its own name, not its file's.
        // FindInFolder must build the same form.
        byPath_.emplace(ToLower(FolderOf(records_[i].entry)) + "/" + lowerName, i);
    }
}

namespace {

// Equal keys come out of an unordered multimap in no promised order; sorting the positions
// restores the order of records_, on which callers that take the first match rely.
std::vector<size_t> Sorted(std::pair<std::unordered_multimap<std::string, size_t>::const_iterator,
                                     std::unordered_multimap<std::string, size_t>::const_iterator> range) {
    std::vector<size_t> out;
    for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

std::vector<size_t> AssetCatalog::Find(std::string_view name) const {
    return Sorted(byName_.equal_range(ToLower(name)));
}

std::vector<size_t> AssetCatalog::FindInFolder(std::string_view folder, std::string_view name) const {
    // Every load by path asks here: the key is built in room kept per thread.
    thread_local std::string key;
    // Emptied on each call, as it still holds this thread's last key. The folder takes no trailing
    // slash: "ui/" would make "ui//name", which is not the key of a file in "ui".
    key.clear();
    for (char c : folder) key += LowerLetter(c);
    key += '/';
    for (char c : name) key += LowerLetter(c);
    return Sorted(byPath_.equal_range(key));
}

// Both walks below compare every record in place: a folder's load runs them over the whole
// catalog, so a lower-case copy per record would cost a thousand allocations a call.
std::vector<size_t> AssetCatalog::Under(std::string_view folder) const {
    std::vector<size_t> out;
    for (size_t i = 0; i < records_.size(); ++i) {
        const std::string_view entry = records_[i].entry;
        // The slash test keeps "ui" from matching "uix/a.png", and the size test before it keeps
        // the index in range. An empty folder stands for the whole catalog.
        if (folder.empty() || (entry.size() > folder.size() && entry[folder.size()] == '/' &&
                               SameLetters(entry.substr(0, folder.size()), folder))) {
            out.push_back(i);
        }
    }
    return out;
}

std::vector<size_t> AssetCatalog::OfFile(std::string_view path) const {
    std::vector<size_t> out;
    for (size_t i = 0; i < records_.size(); ++i) {
        const std::string_view entry = records_[i].entry;
        const std::string_view fileName = FileNameIn(entry);
        // The stem is the entry with its file name cut to the name Classify gives, a prefix of it.
        const size_t stem = entry.size() - fileName.size() + KindOfFile(fileName).nameLength;
        if (SameLetters(entry.substr(0, stem), path)) out.push_back(i);
    }
    return out;
}

}  // namespace Engine
