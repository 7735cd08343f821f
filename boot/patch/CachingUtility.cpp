#include "boot/patch/CachingUtility.h"

#include "base/Format.h"
#include "engine/asset/Caching.h"
#include "engine/log/Debug.h"
#include "engine/platform/Paths.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string CachingUtility::cachingPath() { return Engine::Paths::persistentDataPath(); }

bool CachingUtility::ReadyCache() {
    const fs::path folder = cachingPath();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return false;
    if (Engine::Caching::cacheFolder() != folder) Engine::Caching::SetCacheFolder(folder);
    return Engine::Caching::ready();
}

std::int64_t CachingUtility::GetDownLoadDataSize(const std::vector<AssetBundlePatchData>& downList) {
    std::int64_t total = 0;
    for (const AssetBundlePatchData& data : downList) total += data.bytes;
    return total;
}

std::string CachingUtility::GetDataSize(std::int64_t dataSizeByBytes) {
    if (dataSizeByBytes > 1000) {
        double size = static_cast<double>(dataSizeByBytes) / 1024.0;
        int divisions = 1;
        while (size > 1000.0) {
            size /= 1024.0;
            ++divisions;
        }
        static const char* const units[] = {"KB", "MB", "GB"};
        if (divisions <= 3) return Text::Format("{0:n2}", size) + units[divisions - 1];
    }
    return Text::Format("{0}bytes", dataSizeByBytes);
}

void CachingUtility::DeleteAllCache() {
    if (Engine::Caching::cacheFolder().empty()) return;
    Engine::Caching::ClearCache();
}

void CachingUtility::DeleteCache(const AssetBundlePatchData* data) {
    if (!data) return;
    if (!data->isPlainName()) {
        Engine::Debug::LogError(Text::Format("[CachingUtility] not a plain bundle name : {0}", data->name));
        return;
    }
    const fs::path folder = fs::path(cachingPath()) / data->name / data->hash().ToString();
    std::error_code ec;
    if (fs::is_directory(folder, ec)) fs::remove_all(folder, ec);
}
