#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace DevServer {

// The remote configuration files, for the settings of a run.
enum class ConfigFile { Common, WhiteList, Market, Maintance, ServerList };

// How a file answers instead of its content, for the client's failure paths.
enum class FileFault { None, NotFound, EmptyBody, BadJson };

// How one bundle answers instead of its packed file (tests): other bytes, listed with their own
// digest and size (a changed bundle) or under the old ones (a damaged one), or an HTTP error.
struct BundleChange {
    std::optional<std::string> bytes;
    bool listNewDigest = true;
    int status = 0;  // 0: served; otherwise the HTTP status answered
};

// A run's changes to the published configuration (tests): a value that is set replaces the one
// of config.json. A file name that is not one plain segment is still written into the common
// configuration, but no file is published under it.
struct SiteConfig {
    std::optional<int> service;
    std::optional<bool> maintance;
    std::optional<std::vector<std::string>> whiteList;
    std::optional<std::string> svrJsonName;
    std::optional<std::string> whitelistJsonName;
    std::optional<std::string> marketJsonName;
    std::optional<std::string> maintanceJsonName;
    std::map<ConfigFile, FileFault> faults;
    std::map<std::string, BundleChange> bundles;  // by bundleName
};

// Where the published files come from and what the paths hold.
struct SiteSource {
    std::filesystem::path files;    // config.json and the files it names (data/server)
    std::filesystem::path content;  // the pack output: patch.json and its bundle folders
    std::string edition = "zorb";   // first path segment, the edition folder of the base address
    std::string versionShort;       // the app version without dots, "100"
    std::string market = "Other";   // the market folder of the common configuration and bundles
    std::string gameAddress = "127.0.0.1";
    int gamePort = 0;
    int httpPort = 0;               // the bundle server's own port; 0: no second patch list yet
    SiteConfig config;
};

// One published path: a file on disk or a body made at start.
struct SiteEntry {
    std::filesystem::path file;
    std::string body;
    std::string contentType = "application/json";
    int status = 200;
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
    // "/zorb/AB2//AOS": the second pipeline's folder, with its empty version segment.
    static std::string SecondPatchFolder(const SiteSource& source);

private:
    bool AddConfigFiles(const SiteSource& source);
    // Publishes the entry at the path as the run's fault for that file asks.
    void Publish(const SiteSource& source, ConfigFile file, const std::string& path, SiteEntry entry);
    bool AddPatchList(const SiteSource& source);
    // The second pipeline's "server_config.json", "PatchList.json" and bundles under SecondPatchFolder.
    void AddSecondPatchList(const SiteSource& source, const nlohmann::json& patchData);
    // The listed digest and size of every changed bundle that is listed under its new bytes.
    static void ApplyBundleChanges(const SiteSource& source, nlohmann::json& data);
    // A text field of a patch list entry; empty when the entry is no object or the field no text.
    static std::string EntryText(const nlohmann::json& entry, const char* key);

    std::map<std::string, SiteEntry> entries_;
};

}  // namespace DevServer
