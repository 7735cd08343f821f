// The local server's own files, each read as the server reads them at start: the configuration
// it publishes ("config.json", through the site table beside a small pack), the pack's patch
// list ("patch.json", the same way, with the second patch list made from it) and the catalogue
// of its goods ("catalogue.json", through the server tables). The first line names the file.
#include "devserver/ServerTables.h"
#include "devserver/SiteTable.h"
#include "fuzz/FuzzSupport.h"

#include <array>
#include <filesystem>
#include <string>

namespace {

const std::array<std::string, 3> Kinds = {"config.json", "patch.json", "catalogue.json"};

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Fuzz::Split split = Fuzz::SplitKind({data, size}, Kinds);
    const std::string text = Fuzz::Text(split.bytes);
    switch (split.kind) {
        case 0: BuildSite(text, PlainPatchList); break;
        case 1: BuildSite(PlainConfig, text); break;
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
