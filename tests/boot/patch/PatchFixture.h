/*
 * Gives a patch test a temporary folder that plays both the device and the server's content, and a
 * local server to publish bundles from it. SetUp makes the folders and points the persistent path
 * at them; a test then writes device files or calls Serve, which also sets the global server
 * address. TearDown undoes these global settings, so a derived fixture that overrides it has to
 * call it too.
 */
#pragma once

#include "base/settings/Config.h"
#include "boot/patch/ABPatch.h"
#include "boot/patch/PatchJson.h"
#include "core/assets/ABUtil.h"
#include "devserver/LocalServer.h"
#include "engine/asset/Md5.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// A device folder and a bundle server for one test: bundles are made-up bytes packed under
// content/bundles, the device's bundles lie in persistent/AssetBundles.
class PatchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        // The process id and the test name keep tests that run at the same time in separate
        // folders.
        root = std::filesystem::temp_directory_path() / ("vesk-patch-" + std::to_string(::getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a folder of the same name; its files would
        // otherwise count as this test's.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "content" / "bundles");
        std::filesystem::create_directories(device());
        // The old path and server address are kept before they are overwritten, as both are global
        // and outlive the test.
        previousPersistent_ = Engine::Paths::persistentDataPath();
        Engine::Paths::SetPersistentDataPath((root / "persistent").string());
        previousServer_ = Config::svrName;
    }
    void TearDown() override {
        // The server goes first, while the folders it was given still exist; they are removed
        // last.
        server.reset();
        Engine::Application::Reset();
        Config::svrName = previousServer_;
        Engine::Paths::SetPersistentDataPath(previousPersistent_);
        // With an error code the removal does not throw, so a file that cannot be deleted does not
        // fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
        Engine::Debug::SetConsoleEnabled(true);
    }

    std::filesystem::path device() const { return root / "persistent" / "AssetBundles"; }

    // Seeded bytes of an odd length, different per name.
    static std::string Bytes(const std::string& name, size_t size) {
        // The result has exactly the given size, and the same name and size give the same bytes
        // again within one run. Unsigned arithmetic wraps by definition, and the shift by 16 takes
        // higher bits because the low ones of such a generator repeat quickly.
        std::string out(size, '\0');
        unsigned state = static_cast<unsigned>(std::hash<std::string>{}(name));
        for (char& c : out) {
            state = state * 1103515245u + 12345u;
            c = static_cast<char>(state >> 16);
        }
        return out;
    }
    // Hash and size come from the bytes themselves, so the entry matches its file until a test
    // changes one of the two.
    static PatchData Entry(const std::string& name, const std::string& bytes) {
        return {"bundles", name, Engine::Md5::Hex(bytes), "h2", static_cast<std::int32_t>(bytes.size())};
    }
    static PatchJson List(const std::vector<PatchData>& entries) { return PatchJson{entries}; }
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        // The stream is a temporary and closes at the end of the statement, so the bytes are on
        // file before the next line runs. The parent folder must exist: a failed open is not
        // reported.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Gives an empty string for a file that is missing as well as for an empty one.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteDevice(const std::string& name, const std::string& bytes) const { WriteFile(device() / name, bytes); }
    void WriteLocalList(const PatchJson& list) const { WriteFile(device() / "patch.json", list.ToJson()); }
    // The names of the device's patch list, in order; "<none>" when there is no readable list.
    std::vector<std::string> LocalNames() const {
        const auto list = AB::ABUtil::LoadJson(device() / "patch.json");
        if (!list) return {"<none>"};
        std::vector<std::string> names;
        if (list->GetList())
            for (const PatchData& entry : *list->GetList()) names.push_back(entry.bundleName);
        return names;
    }

    // Publishes the bundles (name and bytes) and starts the server on them.
    void Serve(const std::vector<std::pair<std::string, std::string>>& bundles) {
        // Each bundle is written with the ending .g but listed by its bare name. Bundles and list
        // are complete before the server starts.
        std::vector<PatchData> entries;
        for (const auto& [name, bytes] : bundles) {
            WriteFile(root / "content" / "bundles" / (name + ".g"), bytes);
            entries.push_back(Entry(name, bytes));
        }
        WriteFile(root / "content" / "patch.json", List(entries).ToJson());
        // The copy has no overwrite option and throws at a file already there, so Serve can be
        // called only once in a test.
        std::filesystem::copy(std::filesystem::path(VESK_SOURCE_DIR) / "data/server", root / "files");
        DevServer::LocalServerOptions options;
        options.data = root / "db";
        options.content = root / "content";
        options.files = root / "files";
        options.versionShort = "100";
        server = std::make_unique<DevServer::LocalServer>(std::move(options));
        Config::svrName = server->baseAddress();
    }
    // The bundle files the server was asked for, in order.
    std::vector<std::string> BundleRequests() const {
        // Keeps the paths that end in .g and cuts them to the part after the last slash, ending
        // included: a path /x/ui.g becomes ui.g.
        std::vector<std::string> out;
        for (const std::string& path : server->requests())
            if (path.size() > 2 && path.compare(path.size() - 2, 2, ".g") == 0) out.push_back(path.substr(path.rfind('/') + 1));
        return out;
    }

    std::filesystem::path root;
    std::unique_ptr<DevServer::LocalServer> server;

private:
    std::string previousPersistent_;
    std::string previousServer_;
};
