#pragma once

#include "base/Log.h"
#include "base/assets/AssetInstance.h"
#include "base/assets/AssetSource.h"
#include "engine/asset/Resources.h"
#include "engine/loop/Application.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vesk::Models {

// Six typed caches of loaded assets that the appearance code shares between matches and the
// viewer screens. Unlike the asset loader's cache, which empties at every scene change, they keep
// their assets until emptied explicitly; they hold them shared and never destroy them.
class Resource {
public:
    enum class CacheType { Font = 0, Model = 1, Shader = 2, Texture = 3, Material = 4, Animation = 5, Max = 6 };

    // One cache, keyed by a name the caller chooses (letter case counts).
    class CacheTable {
    public:
        explicit CacheTable(CacheType cacheType);

        // With check, a present key gives false and nothing changes. Without it the caller has
        // tested ContainsKey; a present key is then refused with an error line.
        bool Add(const std::string& key, std::shared_ptr<Engine::Asset> value, bool check);

        // The cached asset as a T, or null for a missing key or another kind.
        template <class T>
        std::shared_ptr<T> Find(const std::string& key) const {
            auto it = table.find(key);
            return it == table.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
        }

        // The cached asset, loaded through the asset source and cached on a miss. A miss is not
        // remembered; with log set it writes "resource load failed! : {path}, {file}".
        template <class T>
        std::shared_ptr<T> Load(const std::string& key, std::string_view path, std::string_view file, bool log) {
            if (ContainsKey(key)) return Find<T>(key);
            std::shared_ptr<T> loaded = LoadFromAssets<T>(path, file);
            if (loaded) {
                table.emplace(key, loaded);
                return loaded;
            }
            if (log) Vesk::Log::Error(Tag, "resource load failed! : {0}, {1}", path, file);
            return nullptr;
        }
        // Keyed by the file name.
        template <class T>
        std::shared_ptr<T> Load(std::string_view path, std::string_view file, bool log) {
            return Load<T>(std::string(file), path, file, log);
        }

        // A new copy of the cached asset as a T (for T = GameObject, an instantiated template);
        // the cached one stays untouched. Null, with "resource clone failed! : {key}", otherwise.
        template <class T>
        auto Clone(const std::string& key) const {
            auto it = table.find(key);
            auto copy = MakeInstance<T>(it == table.end() ? nullptr : it->second);
            if (!copy) Vesk::Log::Error(Tag, "resource clone failed! : {0}", key);
            return copy;
        }

        void Remove(const std::string& key) { table.erase(key); }
        void Clear() { table.clear(); }
        int Count() const { return static_cast<int>(table.size()); }
        bool ContainsKey(const std::string& key) const { return table.contains(key); }
        bool ContainsValue(const std::shared_ptr<Engine::Asset>& value) const;

        const CacheType type;

    private:
        static constexpr std::string_view Tag = "[M.RESC][CACHE]";

        // Through the asset source while the game runs; the tools read the built-ins.
        template <class T>
        static std::shared_ptr<T> LoadFromAssets(std::string_view path, std::string_view file) {
            if (Engine::Application::isPlaying()) return Assets::LoadAsset<T>(path, file);
            return Engine::Resources::Load<T>(Text::Format("{0}/{1}", path, file));
        }

        std::unordered_map<std::string, std::shared_ptr<Engine::Asset>> table;
    };

    class CacheManager {
    public:
        CacheManager();

        CacheTable& operator[](CacheType cacheType);
        // Empties all six tables.
        void Clear();

    private:
        std::array<CacheTable, static_cast<size_t>(CacheType::Max)> tables;
    };

    static CacheManager& cacheMgr();
    static CacheTable& FontTable() { return cacheMgr()[CacheType::Font]; }
    static CacheTable& ModelTable() { return cacheMgr()[CacheType::Model]; }
    static CacheTable& ShaderTable() { return cacheMgr()[CacheType::Shader]; }
    static CacheTable& TextureTable() { return cacheMgr()[CacheType::Texture]; }
    static CacheTable& MaterialTable() { return cacheMgr()[CacheType::Material]; }
    static CacheTable& AnimationTable() { return cacheMgr()[CacheType::Animation]; }
};

}  // namespace Vesk::Models
