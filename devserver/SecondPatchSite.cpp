/*
 * Builds the second patch pipeline's part of the site: one entry per bundle, a PatchList.json that
 * describes them and a small server_config.json. Each bundle is read from the content folder, and
 * the configuration may replace its bytes or its status, so that what is served can differ on
 * purpose from what is listed. The results go into entries_, keyed by path.
 */
#include "devserver/SiteTable.h"

#include "core/assets/ABUtil.h"
#include "engine/asset/BundleWebRequest.h"
#include "engine/asset/Md5.h"
#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>

namespace DevServer {

// Both the listed addresses and the keys in entries_ are built from this text, double slash
// included, so the two stay in step.
std::string SiteTable::SecondPatchFolder(const SiteSource& source) { return "/" + source.edition + "/AB2//AOS"; }

// Every bundle of the first list is listed again for the second pipeline, by its full address,
// with its size, MD5 (its cache version) and CRC-32; the entry's "phase" is kept, else Essential.
void SiteTable::AddSecondPatchList(const SiteSource& source, const nlohmann::json& patchData) {
    if (source.httpPort == 0) return;
    const std::string folder = SecondPatchFolder(source);
    const std::string base = "http://" + source.gameAddress + ":" + std::to_string(source.httpPort) + folder;
    nlohmann::json list = nlohmann::json::array();
    for (const nlohmann::json& entry : patchData) {
        if (!entry.is_object()) continue;
        const std::string dir = EntryText(entry, "dir");
        const std::string name = EntryText(entry, "bundleName");
        // Checked before the names become part of a file path; such entries are skipped without a
        // log line.
        if (name.empty() || !AB::ABUtil::IsPlainFileName(dir) || !AB::ABUtil::IsPlainFileName(name + ".g")) continue;
        int phase = 1;  // Essential
        if (const auto given = entry.find("phase"); given != entry.end()) {
            // The value must fit an int: "2", 1.5, -1 and 3000000000 all cause the bundle to be
            // skipped.
            if (!given->is_number_integer() || *given < 0 || *given > std::numeric_limits<int>::max()) {
                Engine::Debug::LogError("[DevServer] second patch list: bundle " + name + " skipped, its phase is no phase number");
                continue;
            }
            phase = given->get<int>();
        }
        std::ifstream in(source.content / dir / (name + ".g"), std::ios::binary);
        if (!in) {
            Engine::Debug::LogError("[DevServer] second patch list: cannot read bundle " + name);
            continue;
        }
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string listed = bytes.str();
        std::string served = listed;
        bool listServed = false;  // a changed bundle listed under its own digest
        SiteEntry published{{}, {}, "application/octet-stream"};
        if (const auto change = source.config.bundles.find(name); change != source.config.bundles.end()) {
            if (change->second.status) published = {{}, "bundle failed on purpose", "text/plain", change->second.status};
            if (change->second.bytes) {
                served = *change->second.bytes;
                listServed = change->second.listNewDigest;
            }
        }
        // Size, CRC-32 and MD5 all come from the same bytes. Replaced bytes without listNewDigest
        // are served while the list still describes the file on disk, so the client sees a
        // mismatch.
        const std::string& described = listServed ? served : listed;
        // A configured failure status keeps its short text as the body, yet the bundle is still
        // listed below.
        if (published.status == 200) published.body = served;
        // The address leaves out both dir and the ".g" ending of the file on disk.
        list.push_back({{"url", base + "/" + name},
                        {"name", name},
                        {"bytes", static_cast<std::int64_t>(described.size())},
                        {"crc", Engine::BundleWebRequest::Crc32(described)},
                        {"fileHash", Engine::Md5::Hex(described)},
                        {"revision", ""},
                        {"obsolete", 0},
                        {"desc", name},
                        {"phase", phase},
                        {"dependencies", nlohmann::json::array()},
                        {"isStatic", false}});
        entries_[folder + "/" + name] = std::move(published);
    }
    entries_[folder + "/server_config.json"] = {{}, "{}", "application/json"};
    // Written after the loop so that it holds every accepted bundle; with none it is an empty
    // array. The replace handler substitutes invalid UTF-8 in names, where the default would
    // throw.
    entries_[folder + "/PatchList.json"] = {{}, list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                                            "application/json"};
}

}  // namespace DevServer
