/*
 * Holds the process-wide set of asset caches, one table for each kind, reached through cacheMgr
 * and indexed by CacheType.
 */
#include "base/assets/Resource.h"

#include "base/Format.h"
#include "engine/asset/Asset.h"
#include "engine/log/Debug.h"
#include "engine/log/Exception.h"

#include <algorithm>

namespace Vesk::Models {

Resource::CacheTable::CacheTable(CacheType cacheType) : type(cacheType) { table.reserve(16); }

bool Resource::CacheTable::Add(const std::string& key, std::shared_ptr<Engine::Asset> value, bool check) {
    if (ContainsKey(key)) {
        // Adding a present key unchecked is a caller's fault: keep the first entry and say so.
        if (!check) Engine::Debug::LogError(Text::Format("{0} : key already cached : {1}", Tag, key));
        return false;
    }
    table.emplace(key, std::move(value));
    return true;
}

bool Resource::CacheTable::ContainsValue(const std::shared_ptr<Engine::Asset>& value) const {
    // Compares pointers, not contents, and walks the whole table; an equal copy of a cached asset
    // is not found.
    return std::any_of(table.begin(), table.end(), [&](const auto& entry) { return entry.second == value; });
}

// The order must follow the values of CacheType, since operator[] uses the value as the index:
// Texture is 3 and so must stand fourth.
Resource::CacheManager::CacheManager()
    : tables{CacheTable(CacheType::Font), CacheTable(CacheType::Model), CacheTable(CacheType::Shader),
             CacheTable(CacheType::Texture), CacheTable(CacheType::Material), CacheTable(CacheType::Animation)} {}

Resource::CacheTable& Resource::CacheManager::operator[](CacheType cacheType) {
    const auto index = static_cast<size_t>(cacheType);
    // Max, which is 6, is refused here, and a negative value turns into a huge index and is
    // refused as well.
    if (index >= tables.size()) throw Engine::IndexOutOfRangeException(Text::Format("no cache table of type {0}", index));
    return tables[index];
}

void Resource::CacheManager::Clear() {
    for (CacheTable& t : tables) t.Clear();
}

Resource::CacheManager& Resource::cacheMgr() {
    static CacheManager manager;
    return manager;
}

}  // namespace Vesk::Models
