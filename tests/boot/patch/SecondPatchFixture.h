#pragma once

#include "tests/boot/patch/PatchFixture.h"

#include "boot/patch/AssetDownloader.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/BundleWriter.h"
#include "engine/asset/Caching.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <tuple>
#include <vector>

// The second patch pipeline's owner in a test: a registry and patch list of its own (the asset
// manager's registry only grows), a host object, and a count of completed runs.
class TestPatchOwner : public PatchOwner {
public:
    TestPatchOwner() : host(Engine::GameObject::Create("PatchHost")->AddComponent<Engine::MonoBehaviour>()) {}

    bool ReadPatchList(std::string_view text) override {
        auto list = AssetDownloader::ReadPatchList(text);
        if (!list) return false;
        data.patchList = std::move(*list);
        return true;
    }
    const AssetBundlePatchList& patchData() const override { return data; }
    void Add(const std::string& name, std::shared_ptr<Engine::AssetBundle> bundle) override {
        if (!bundles.contains(name)) bundles[name] = std::move(bundle);
    }
    bool IsContains(const std::string& name) const override { return bundles.contains(name); }
    Engine::MonoBehaviour* patchHost() const override { return host; }
    void CompletePatch() override { ++completed; }

    AssetBundlePatchList data;
    std::map<std::string, std::shared_ptr<Engine::AssetBundle>> bundles;
    Engine::MonoBehaviour* host;
    int completed = 0;
};

// The local server publishing packed bundles (name, phase) for the second pipeline, and a bundle
// cache in the test's persistent folder.
class SecondPatchFixture : public PatchFixture {
protected:
    void TearDown() override {
        // Loaded bundles stay registered by name until unloaded; the next test loads the same names.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::Caching::SetCacheFolder({});
        PatchFixture::TearDown();
    }

    void ServeBundles(const std::vector<std::pair<std::string, int>>& bundles) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [name, phase] : bundles) {
            const auto file = root / "content" / "bundles" / (name + ".g");
            Engine::BundleWriter::Pack({{"a.txt", Text(name)}}, name, file);
            const std::string bytes = ReadFile(file);
            list.push_back({{"dir", "bundles"}, {"bundleName", name}, {"hash1", Engine::Md5::Hex(bytes)},
                            {"hash2", "h2"}, {"bytes", bytes.size()}, {"phase", phase}});
        }
        WriteFile(root / "content" / "patch.json", nlohmann::json{{"patchData", list}}.dump());
        std::filesystem::copy(std::filesystem::path(VESK_SOURCE_DIR) / "data/server", root / "files");
        DevServer::LocalServerOptions options;
        options.data = root / "db";
        options.content = root / "content";
        options.files = root / "files";
        options.versionShort = "100";
        server = std::make_unique<DevServer::LocalServer>(std::move(options));
        settings.baseAddress = server->baseAddress() + "/AB2";
    }

    static std::vector<std::uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

    // The second pipeline's bundle files asked for, in order.
    std::vector<std::string> BundleRequests() const {
        std::vector<std::string> out;
        for (const std::string& path : server->requests()) {
            if (path.find("/AB2/") == std::string::npos || path.ends_with(".json")) continue;
            out.push_back(path.substr(path.rfind('/') + 1));
        }
        return out;
    }

    void RunUntilCompleted(TestPatchOwner& owner, int completed) {
        ASSERT_TRUE(Engine::Application::RunUntil([&] { return owner.completed >= completed; }, 2000000));
    }

    PatchServerSettings settings;
};
