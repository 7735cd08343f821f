/*
 * Builds the map from request path to answer that a development web server looks its requests up
 * in. Build first reads config.json, lays the run's overrides over it and publishes it with the
 * files it names; then it reads patch.json and publishes that list and the bundles it lists. Both
 * halves write into the one map entries_, and the run's settings decide whether a path leads to a
 * file on disk, carries a body made here or is left out. If either half fails, the partly filled
 * table is dropped and the caller gets nothing.
 */
#include "devserver/SiteTable.h"

#include "core/assets/ABUtil.h"
#include "engine/asset/Md5.h"
#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace DevServer {

namespace {

// The parser runs with exceptions off, so bad syntax comes back as a discarded value and ends like
// a missing file. Requiring an object here lets callers index the result by key, which would throw
// on an array.
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Debug::LogError("[DevServer] cannot read " + path.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Engine::Debug::LogError("[DevServer] not a JSON object: " + path.string());
        return std::nullopt;
    }
    return json;
}

// A name the configuration gives for a file of its own; it becomes one path segment, so a
// name that is not plain names no file.
std::optional<std::string> NameField(const nlohmann::json& config, const char* key) {
    const auto it = config.find(key);
    // The type is tested before the text is taken, because get throws on a value of another type.
    if (it == config.end() || !it->is_string() || !AB::ABUtil::IsPlainFileName(it->get<std::string>())) {
        Engine::Debug::LogError(std::string("[DevServer] config.json: ") + key + " is not a plain file name");
        return std::nullopt;
    }
    return it->get<std::string>();
}

// An unset optional leaves the file's value alone; a set one replaces it, or adds the key when
// config.json lacks it.
void Override(nlohmann::json& config, const char* key, const auto& value) {
    if (value) config[key] = *value;
}

}  // namespace

std::string SiteTable::VersionFolder(const SiteSource& source) {
    return "/" + source.edition + "/" + source.versionShort + "/" + source.market;
}

std::optional<SiteTable> SiteTable::Build(const SiteSource& source) {
    SiteTable table;
    if (!table.AddConfigFiles(source) || !table.AddPatchList(source)) return std::nullopt;
    return table;
}

// Matches the whole path exactly. The pointer leads into the table's own map, so it must not
// outlive the table.
const SiteEntry* SiteTable::Find(const std::string& path) const {
    const auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : &it->second;
}

bool SiteTable::AddConfigFiles(const SiteSource& source) {
    const std::filesystem::path configPath = source.files / "config.json";
    auto config = ReadJson(configPath);
    if (!config) return false;
    const SiteConfig& run = source.config;
    // The overrides go in before the names are looked up below, so a name set by the run is the
    // one that is checked and used in a path.
    Override(*config, "service", run.service);
    Override(*config, "maintance", run.maintance);
    Override(*config, "svrJsonName", run.svrJsonName);
    Override(*config, "whitelistJsonName", run.whitelistJsonName);
    Override(*config, "marketJsonName", run.marketJsonName);
    Override(*config, "maintanceJsonName", run.maintanceJsonName);
    // whiteList is not counted, because it changes the body of another file and leaves config.json
    // as it is.
    const bool overridden = run.service || run.maintance || run.svrJsonName || run.whitelistJsonName ||
                            run.marketJsonName || run.maintanceJsonName;
    // A run's own names may be unsafe on purpose; the names of config.json must all be plain.
    const auto svr = NameField(*config, "svrJsonName");
    const auto whitelist = NameField(*config, "whitelistJsonName");
    const auto market = NameField(*config, "marketJsonName");
    const auto maintance = NameField(*config, "maintanceJsonName");
    if (!overridden && (!svr || !whitelist || !market || !maintance)) return false;

    const std::string edition = "/" + source.edition;
    Publish(source, ConfigFile::Common, VersionFolder(source) + "/config.json",
            overridden ? SiteEntry{{}, config->dump(), "application/json"} : SiteEntry{configPath, {}, "application/json"});
    if (whitelist) {
        SiteEntry entry{source.files / (*whitelist + ".json"), {}, "application/json"};
        // The doubled braces make an object with one key, so a list holding "a" gives
        // {"whiteList":["a"]}. A fault set for this file still wins over it in Publish.
        if (run.whiteList) entry = {{}, nlohmann::json{{"whiteList", *run.whiteList}}.dump(), "application/json"};
        Publish(source, ConfigFile::WhiteList, edition + "/whitelist/" + *whitelist + ".json", std::move(entry));
    }
    if (market) {
        Publish(source, ConfigFile::Market, edition + "/market/" + *market + ".json",
                {source.files / (*market + ".json"), {}, "application/json"});
    }
    if (maintance) {
        Publish(source, ConfigFile::Maintance, edition + "/" + source.versionShort + "/" + *maintance + ".json",
                {source.files / (*maintance + ".json"), {}, "application/json"});
    }
    if (svr) {
        // A list of pairs that each start with a text becomes a JSON object, here with two keys.
        const nlohmann::json serverList = {{"address", source.gameAddress}, {"port", source.gamePort}};
        Publish(source, ConfigFile::ServerList, edition + "/server/" + *svr + ".json",
                {{}, serverList.dump(), "application/json"});
    }
    return true;
}

void SiteTable::Publish(const SiteSource& source, ConfigFile file, const std::string& path, SiteEntry entry) {
    const auto fault = source.config.faults.find(file);
    switch (fault == source.config.faults.end() ? FileFault::None : fault->second) {
        case FileFault::None:
            entries_[path] = std::move(entry);
            return;
        case FileFault::NotFound:
            // With the path left out, Find returns null for it, just as for an unknown path.
            return;
        case FileFault::EmptyBody:
            // The content type is carried over and the status falls back to 200, so this is a
            // successful answer with nothing in it.
            entries_[path] = {{}, {}, entry.contentType};
            return;
        case FileFault::BadJson:
            // The text breaks off inside the object, so a JSON parser has to fail on it.
            entries_[path] = {{}, "{\"service\": 0, ", entry.contentType};
            return;
    }
}

bool SiteTable::AddPatchList(const SiteSource& source) {
    const std::filesystem::path listPath = source.content / "patch.json";
    auto list = ReadJson(listPath);
    if (!list) return false;
    const auto data = list->find("patchData");
    if (data == list->end() || !data->is_array()) {
        Engine::Debug::LogError("[DevServer] patch.json has no patchData list: " + listPath.string());
        return false;
    }
    const std::string folder = VersionFolder(source);
    const bool changed = !source.config.bundles.empty();
    // data points into list, so this edits the very document that is dumped below and handed to
    // the second patch list; it has to run before both.
    if (changed) ApplyBundleChanges(source, *data);
    entries_[folder + "/patch.json"] =
        changed ? SiteEntry{{}, list->dump(), "application/json"} : SiteEntry{listPath, {}, "application/json"};
    for (const nlohmann::json& entry : *data) {
        // An entry that is no object gives two empty texts and is dropped by the check below. The
        // empty name needs its own test there, since with the suffix it would read ".g".
        const std::string dir = EntryText(entry, "dir");
        const std::string name = EntryText(entry, "bundleName");
        // The client joins dir and name into its address; a name that is not one plain
        // segment would let a path leave the content folder.
        if (name.empty() || !AB::ABUtil::IsPlainFileName(dir) || !AB::ABUtil::IsPlainFileName(name + ".g")) {
            Engine::Debug::LogError("[DevServer] patch.json entry skipped, not a plain dir and name: " +
                                    entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            continue;
        }
        SiteEntry published{source.content / dir / (name + ".g"), {}, "application/octet-stream"};
        if (const auto change = source.config.bundles.find(name); change != source.config.bundles.end()) {
            // The status is looked at last, so a change with both bytes and an error status
            // answers with the error. With neither, the packed file stays.
            if (change->second.bytes) published = {{}, *change->second.bytes, "application/octet-stream"};
            if (change->second.status) published = {{}, "bundle failed on purpose", "text/plain", change->second.status};
        }
        entries_[folder + "/" + dir + "/" + name + ".g"] = std::move(published);
    }
    AddSecondPatchList(source, *data);
    return true;
}

std::string SiteTable::EntryText(const nlohmann::json& entry, const char* key) {
    if (!entry.is_object()) return {};
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void SiteTable::ApplyBundleChanges(const SiteSource& source, nlohmann::json& data) {
    for (nlohmann::json& entry : data) {
        if (!entry.is_object()) continue;
        const auto change = source.config.bundles.find(EntryText(entry, "bundleName"));
        // A change without bytes has nothing to measure, and one with listNewDigest off keeps the
        // old digest, so that the served bytes and the list disagree. New bytes "abc" are listed
        // with their MD5 in hash1 and 3 in bytes.
        if (change == source.config.bundles.end() || !change->second.bytes || !change->second.listNewDigest) continue;
        entry["hash1"] = Engine::Md5::Hex(*change->second.bytes);
        entry["bytes"] = change->second.bytes->size();
    }
}

}  // namespace DevServer
