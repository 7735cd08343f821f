#include "boot/patch/AssetBundlePatchList.h"

#include "engine/serialize/JsonInt.h"

#include <algorithm>

namespace {

template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) out = it->get<T>();
}

}  // namespace

const AssetBundlePatchData* AssetBundlePatchList::Get(int index) const {
    if (index < 0 || index >= patchListCount()) return nullptr;
    return &patchList[static_cast<size_t>(index)];
}

const AssetBundlePatchData* AssetBundlePatchList::Get2Name(const std::string& entryName) const {
    for (const AssetBundlePatchData& data : patchList) {
        if (data.name == entryName) return &data;
    }
    return nullptr;
}

bool AssetBundlePatchData::isPlainName() const {
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

std::string AssetBundlePatchData::fileName() const { return isPlainName() ? name + ".abf" : std::string(); }

const AssetBundlePatchData* AssetBundlePatchList::Get2CRC(const std::string& crc) const {
    if (crc.empty() || !std::all_of(crc.begin(), crc.end(), [](char c) { return c >= '0' && c <= '9'; })) return nullptr;
    for (const AssetBundlePatchData& data : patchList) {
        if (std::to_string(data.crc) == crc) return &data;
    }
    return nullptr;
}

const AssetBundlePatchData* AssetBundlePatchList::Get2Hash(const std::string& hash) const {
    const auto wanted = Engine::Hash128::Parse(hash);
    if (!wanted) return nullptr;
    for (const AssetBundlePatchData& data : patchList) {
        if (Engine::Hash128::Parse(data.fileHash) == wanted) return &data;
    }
    return nullptr;
}

void from_json(const nlohmann::json& j, AssetBundlePatchData& data) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a patch entry is not an object", &j);
    Read(j, "url", data.url);
    Read(j, "name", data.name);
    data.bytes = Engine::JsonInt(j, "bytes", data.bytes);
    data.crc = Engine::JsonInt(j, "crc", data.crc);
    Read(j, "fileHash", data.fileHash);
    Read(j, "revision", data.revision);
    data.obsolete = Engine::JsonInt(j, "obsolete", data.obsolete);
    Read(j, "desc", data.desc);
    data.phase = Engine::JsonInt(j, "phase", data.phase);
    Read(j, "dependencies", data.dependencies);
    Read(j, "isStatic", data.isStatic);
}
