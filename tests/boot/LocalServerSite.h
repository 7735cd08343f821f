#pragma once

#include "devserver/LocalServer.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

// The local server on free loopback ports, publishing configuration files made for one test:
// config.json names each file by the key it is given under (marketJsonName, whitelistJsonName,
// maintanceJsonName, svrJsonName); a key not given names an empty object. No bundles.
class LocalServerSite {
public:
    using NamedFile = std::pair<std::string, std::string>;  // file name without ".json", body

    explicit LocalServerSite(std::map<std::string, NamedFile> files = {}, std::string versionShort = "100") {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("vesk-site-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "files");
        std::ofstream(folder_ / "patch.json") << R"({"patchData":[]})";
        nlohmann::json config = {{"service", 0}, {"maintance", false}, {"patchMode", true}};
        for (const char* key : {"marketJsonName", "whitelistJsonName", "maintanceJsonName", "svrJsonName"}) {
            const auto it = files.find(key);
            const NamedFile file = it != files.end() ? it->second : NamedFile{std::string(key), "{}"};
            config[key] = file.first;
            std::ofstream(folder_ / "files" / (file.first + ".json"), std::ios::binary) << file.second;
        }
        std::ofstream(folder_ / "files" / "config.json") << config.dump();
        DevServer::LocalServerOptions options;
        options.data = folder_;
        options.content = folder_;
        options.files = folder_ / "files";
        options.versionShort = std::move(versionShort);
        server_ = std::make_unique<DevServer::LocalServer>(std::move(options));
    }
    ~LocalServerSite() {
        server_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    LocalServerSite(const LocalServerSite&) = delete;
    LocalServerSite& operator=(const LocalServerSite&) = delete;

    // "http://127.0.0.1:P/zorb", what Config::svrName takes.
    std::string base() const { return server_->baseAddress(); }
    // "http://127.0.0.1:P".
    std::string root() const { return "http://127.0.0.1:" + std::to_string(server_->httpPort()); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<DevServer::LocalServer> server_;
};
