#include "boot/AssetBundlePatchList.h"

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

void from_json(const nlohmann::json& j, AssetBundlePatchData& data) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a patch entry is not an object", &j);
    Read(j, "url", data.url);
    Read(j, "name", data.name);
    Read(j, "bytes", data.bytes);
    Read(j, "crc", data.crc);
    Read(j, "fileHash", data.fileHash);
    Read(j, "revision", data.revision);
    Read(j, "obsolete", data.obsolete);
    Read(j, "desc", data.desc);
    Read(j, "phase", data.phase);
    Read(j, "dependencies", data.dependencies);
    Read(j, "isStatic", data.isStatic);
}
