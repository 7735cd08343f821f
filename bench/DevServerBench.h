#pragma once

#include "devserver/LocalServer.h"

#include <filesystem>
#include <fstream>

namespace Bench {

// A local server on free loopback ports with its database and an empty patch list in `folder`,
// and the source's server files and tables.
inline DevServer::LocalServerOptions DevServerOptions(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "patch.json") << R"({"patchData":[]})";
    DevServer::LocalServerOptions options;
    options.data = folder;
    options.content = folder;
    options.files = std::filesystem::path(VESK_SOURCE_DIR) / "data" / "server";
    options.versionShort = "100";
    return options;
}

}  // namespace Bench
