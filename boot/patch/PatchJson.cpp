#include "boot/patch/PatchJson.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/serialize/JsonInt.h"

#include <algorithm>

namespace {

void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    out = it->get<std::string>();
}

}  // namespace

void from_json(const nlohmann::json& j, PatchData& data) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a patch entry is not an object", &j);
    ReadText(j, "dir", data.dir);
    ReadText(j, "bundleName", data.bundleName);
    ReadText(j, "hash1", data.hash1);
    ReadText(j, "hash2", data.hash2);
    data.bytes = Engine::JsonInt(j, "bytes", data.bytes);
}

void from_json(const nlohmann::json& j, PatchJson& list) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a patch list is not an object", &j);
    auto it = j.find("patchData");
    if (it == j.end() || it->is_null()) return;
    list.patchData = it->get<std::vector<PatchData>>();
}

void to_json(nlohmann::ordered_json& j, const PatchData& data) {
    j = nlohmann::ordered_json{{"dir", data.dir},
                               {"bundleName", data.bundleName},
                               {"hash1", data.hash1},
                               {"hash2", data.hash2},
                               {"bytes", data.bytes}};
}

void PatchJson::Add(const PatchData& data) {
    if (!patchData) patchData.emplace();
    patchData->push_back(data);
}

const PatchData* PatchJson::GetData(std::string_view name) const {
    if (!patchData) return nullptr;
    const auto it = std::find_if(patchData->begin(), patchData->end(),
                                 [name](const PatchData& entry) { return entry.bundleName == name; });
    return it == patchData->end() ? nullptr : &*it;
}

void PatchJson::Delete(std::string_view name) {
    if (!patchData) return;
    const auto it = std::find_if(patchData->begin(), patchData->end(),
                                 [name](const PatchData& entry) { return entry.bundleName == name; });
    if (it != patchData->end()) patchData->erase(it);
}

void PatchJson::UpdateData(const PatchData& data) {
    if (patchData) {
        for (PatchData& entry : *patchData) {
            if (entry.bundleName != data.bundleName) continue;
            entry = data;
            return;
        }
    }
    Add(data);
}

std::string PatchJson::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["patchData"] = patchData ? nlohmann::ordered_json(*patchData) : nlohmann::ordered_json();
    return j.dump();
}

std::optional<PatchJson> PatchJson::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    try {
        return nlohmann::json::parse(text).get<PatchJson>();
    } catch (const nlohmann::json::exception& e) {
        Engine::Debug::LogError(Text::Format("[AB] patch list is malformed : {0}", e.what()));
        return std::nullopt;
    }
}
