/*
 * Gives the fuzz targets their engine start, a folder on disk, input splitting and asset import.
 * The scratch folder is made on the first call of Scratch, which Start makes early, and is removed
 * at exit. ImportAll hands the importer bytes from memory through a reader callback, so its file
 * sets are not written to the scratch folder.
 */
#include "fuzz/FuzzSupport.h"

#include "engine/asset/AssetCatalog.h"
#include "engine/asset/AssetImporter.h"
#include "engine/log/Debug.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace Fuzz {

namespace fs = std::filesystem;

void Start() {
    const char* log = std::getenv("VESK_FUZZ_LOG");
    Engine::Debug::SetConsoleEnabled(log && std::string_view(log) == "1");
    Scratch();
}

const fs::path& Scratch() {
    // Never destroyed: the exit handler that removes the folder runs after the statics made
    // before it are gone, so the path must outlive them.
    static const fs::path& folder = *[] {
        // The process id in the name keeps fuzz processes running side by side out of each other's
        // folder.
        auto* path = new fs::path(fs::temp_directory_path() / ("vesk-fuzz-" + std::to_string(::getpid())));
        fs::create_directories(*path);
        // Removal takes an error_code, so a failure there does not throw during exit.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Scratch(), ec);
        });
        return path;
    }();
    return folder;
}

Split SplitKind(std::span<const std::uint8_t> data, std::span<const std::string> kinds) {
    Split split;
    // Without kinds the result is kind 0 with no bytes; this also keeps the modulo below from
    // dividing by zero.
    if (kinds.empty()) return split;
    size_t newline = 0;
    while (newline < data.size() && data[newline] != '\n') ++newline;
    const std::string_view first(reinterpret_cast<const char*>(data.data()), newline);
    // For "prefs.json\n{}" the newline is at 10 and the bytes start at 11. With no newline the
    // whole input is the first line, and the clamp leaves the bytes empty.
    split.bytes = data.subspan(std::min(newline + 1, data.size()));
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (first == kinds[i]) {
            split.kind = i;
            return split;
        }
    }
    split.kind = std::hash<std::string_view>{}(first) % kinds.size();
    return split;
}

std::string Text(std::span<const std::uint8_t> bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

std::vector<std::uint8_t> SampleBytes(std::string_view relativePath) {
    std::ifstream in(fs::path(VESK_SOURCE_DIR) / "data" / relativePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::shared_ptr<Engine::Asset>> ImportAll(const std::vector<File>& files) {
    std::map<std::string, const std::vector<std::uint8_t>*> byName;
    std::vector<std::string> names;
    for (const File& f : files) {
        // The map points into `files`, which outlives the importer. For a repeated name the last
        // file's bytes are served, though the name is listed twice.
        byName[f.name] = &f.bytes;
        names.push_back(f.name);
    }
    const Engine::AssetCatalog::Reader read = [&byName](const std::string& entry)
        -> std::optional<std::vector<std::uint8_t>> {
        const auto it = byName.find(entry);
        if (it == byName.end()) return std::nullopt;
        return *it->second;
    };
    auto catalog = Engine::AssetCatalog::Build(names, read, "fuzz", Engine::AssetCatalog::Mode::Folder);
    std::vector<std::shared_ptr<Engine::Asset>> loaded;
    if (!catalog) return loaded;
    Engine::AssetImporter importer(*catalog, read, "fuzz");
    for (size_t i = 0; i < importer.catalog().records().size(); ++i) {
        if (auto asset = importer.Load(i)) loaded.push_back(std::move(asset));
    }
    return loaded;
}

}  // namespace Fuzz
