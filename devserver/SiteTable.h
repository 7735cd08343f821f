#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace DevServer {

// Where the published files come from and what the paths hold.
struct SiteSource {
    std::filesystem::path files;    // config.json and the files it names (data/server)
    std::filesystem::path content;  // the pack output: patch.json and its bundle folders
    std::string edition = "zorb";   // first path segment, the edition folder of the base address
    std::string versionShort;       // the app version without dots, "100"
    std::string market = "Other";   // the market folder of the common configuration and bundles
    std::string gameAddress = "127.0.0.1";
    int gamePort = 0;
};

// One published path: a file on disk or a body made at start.
struct SiteEntry {
    std::filesystem::path file;
    std::string body;
    std::string contentType = "application/json";
};

// Every path the bundle server answers, fixed at start from the configuration and the patch
// list. Request paths are only looked up here and never joined to a folder, so nothing else
// on the disk can be reached.
class SiteTable {
public:
    // Nothing (and the reason logged) when config.json or patch.json is missing or unreadable.
    static std::optional<SiteTable> Build(const SiteSource& source);

    const SiteEntry* Find(const std::string& path) const;
    const std::map<std::string, SiteEntry>& entries() const { return entries_; }

    // "/zorb/100/Other": the folder of one version and market.
    static std::string VersionFolder(const SiteSource& source);

private:
    bool AddConfigFiles(const SiteSource& source);
    bool AddPatchList(const SiteSource& source);

    std::map<std::string, SiteEntry> entries_;
};

}  // namespace DevServer
