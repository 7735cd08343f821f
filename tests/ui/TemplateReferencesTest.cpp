#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/Prefab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace TemplateReferencesTestLocal {

namespace {

// Every shipped template, model and scene part resolves each of its "path:" references: a path
// written from the wrong object leaves a widget list with holes that only shows when the
// widget is needed. Built under an inactive holder, so nothing wakes.
TEST(ShippedPrefabs, EveryReferenceResolves) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    const std::filesystem::path root = std::filesystem::path(VESK_SOURCE_DIR) / "data/resources";
    const auto previous = Engine::Resources::root();
    Engine::Resources::SetRoot(root);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = ".prefab.json";
        if (!entry.is_regular_file() || file.size() <= suffix.size() ||
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        std::string name = std::filesystem::relative(entry.path(), root).generic_string();
        name.resize(name.size() - suffix.size());
        // The engine's screen sample names a probe type that only its own test registers.
        if (name == "prefabs/ui/ListScreen") continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    ASSERT_FALSE(names.empty());

    Engine::GameObject* holder = Engine::GameObject::Create("holder");
    holder->SetActive(false);
    std::vector<std::string> dangling;
    for (const std::string& name : names) {
        const std::shared_ptr<Engine::PrefabAsset> prefab = Engine::Resources::Load<Engine::PrefabAsset>(name);
        if (!prefab) {
            dangling.push_back(name + ": not loadable");
            continue;
        }
        Engine::LogCapture log;
        Engine::Prefab::Instantiate(*prefab, holder->transform());
        for (const std::string& message : log.Messages(Engine::LogType::Error)) {
            if (message.find(": reference '") != std::string::npos) dangling.push_back(message);
        }
    }
    EXPECT_EQ(dangling, std::vector<std::string>{});
    Engine::Object::DestroyImmediate(holder);
    Engine::Application::Reset();
    Engine::Resources::SetRoot(previous);
    Engine::Debug::SetConsoleEnabled(true);
}

}  // namespace

}  // namespace TemplateReferencesTestLocal
