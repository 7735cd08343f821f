/*
 * Reads the scene names from a JSON file and registers them with the engine, as two separate
 * steps. Read checks the whole document and returns the names in file order; one bad entry rejects
 * the entire list, so a caller never gets part of it. Register takes such names and changes the
 * scene manager.
 */
#include "base/settings/SceneList.h"

#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace {

std::optional<std::vector<std::string>> Fail(const std::filesystem::path& path, const std::string& why) {
    Engine::Debug::LogError("[SCENE] scene list " + path.string() + " : " + why);
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::string>> SceneList::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path, "cannot be read");
    // With exceptions turned off by the last argument, malformed text comes back as a discarded
    // value.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) return Fail(path, "is not valid JSON");
    if (!document.is_object() || !document.contains("scenes") || !document["scenes"].is_array())
        return Fail(path, "has no \"scenes\" list");

    // An empty "scenes" array is accepted and gives an empty list, which differs from nothing.
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const nlohmann::json& entry : document["scenes"]) {
        if (!entry.is_string() || entry.get<std::string>().empty()) return Fail(path, "holds a scene without a name");
        std::string name = entry.get<std::string>();
        if (!seen.insert(name).second) return Fail(path, "names " + name + " twice");
        names.push_back(std::move(name));
    }
    return names;
}

int SceneList::Register(const std::vector<std::string>& names) {
    int added = 0;
    for (const std::string& name : names) {
        if (Engine::SceneManager::IsRegistered(name)) continue;
        Engine::SceneManager::RegisterScene(name, [](Engine::Scene) {});
        ++added;
    }
    return added;
}
