// The local server's own files, each read as the server reads them at start: the configuration
// it publishes ("config.json", through the site table beside a small pack), the pack's patch
// list ("patch.json", the same way, with the second patch list made from it) and the catalogue
// of its goods ("catalogue.json", through the server tables) and one design table ("table": the
// second line names the table's file, the rest is its text, read alone through the server tables
// and the campaign's). The first line names the file.
#include "base/TableLoadError.h"
#include "devserver/CampaignReportService.h"
#include "devserver/CampaignService.h"
#include "devserver/ServerTables.h"
#include "devserver/SiteTable.h"
#include "fuzz/FuzzSupport.h"

#include <array>
#include <filesystem>
#include <string>

namespace {

const std::array<std::string, 4> Kinds = {"config.json", "patch.json", "catalogue.json", "table"};

const std::string PlainConfig =
    R"({"svrJsonName":"svr_dev","whitelistJsonName":"whitelist_dev","marketJsonName":"market_dev",)"
    R"("maintanceJsonName":"maintance_dev","maintance":false,"service":0,"patchMode":true})";
const std::string PlainPatchList = R"({"patchData":[{"dir":"bundles","bundleName":"ok","hash1":"x","bytes":6,"phase":1}]})";

void Write(const std::filesystem::path& path, const std::string& text) {
    Fuzz::WriteFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void BuildSite(const std::string& config, const std::string& patchList) {
    const std::filesystem::path files = Fuzz::Scratch() / "files";
    const std::filesystem::path content = Fuzz::Scratch() / "content";
    std::filesystem::create_directories(files);
    std::filesystem::create_directories(content / "bundles");
    Write(files / "config.json", config);
    Write(content / "patch.json", patchList);
    Write(content / "bundles" / "ok.g", "bundle");
    DevServer::SiteSource source;
    source.files = files;
    source.content = content;
    source.versionShort = "100";
    source.gamePort = 1;
    source.httpPort = 2;  // the second patch list too
    (void)DevServer::SiteTable::Build(source);
}

int TestOneInput(const uint8_t* data, size_t size) {
    const Fuzz::Split split = Fuzz::SplitKind({data, size}, Kinds);
    const std::string text = Fuzz::Text(split.bytes);
    switch (split.kind) {
        case 0: BuildSite(text, PlainPatchList); break;
        case 1: BuildSite(PlainConfig, text); break;
        case 3: {
            // A broken table refuses the server's start with its reason; nothing else may come out.
            const std::size_t newline = text.find('\n');
            const std::string name = text.substr(0, newline);
            if (name.empty() || name.find_first_of("/\\.") != std::string::npos) break;
            const std::filesystem::path folder = Fuzz::Scratch() / "tables";
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            Write(folder / (name + ".csv"), newline == std::string::npos ? std::string() : text.substr(newline + 1));
            try {
                (void)DevServer::ServerTables(folder);
                (void)DevServer::CampaignTables(folder);
                (void)DevServer::CampaignSides(folder);
            } catch (const TableLoadError&) {
            }
            break;
        }
        default: {
            const std::filesystem::path catalogue = Fuzz::Scratch() / "catalogue.json";
            Write(catalogue, text);
            // No design tables beside it: only the catalogue is read.
            (void)DevServer::ServerTables(Fuzz::Scratch() / "no-tables", catalogue);
            break;
        }
    }
    return 0;
}

const Fuzz::Registration registration{"server_files", nullptr, TestOneInput};

}  // namespace
