#include "boot/patch/AssetBundle_FTP.h"

#include "base/Format.h"
#include "engine/asset/BundleWebRequest.h"
#include "engine/log/Debug.h"
#include "engine/platform/FtpRead.h"
#include "engine/platform/Paths.h"
#include "engine/task/Wait.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

void AssetBundle_FTP::Execute(PatchState) {
    if (AnalisysPatchList()) Next();
    else downloader.mgr.CompletePatch();
}

std::optional<std::string> AssetBundle_FTP::Fetch(const std::string& file) const {
    if (downloader.settings.ftpAddress.empty()) {
        Engine::Debug::LogError("[AssetBundle_FTP] no FTP address is set");
        return std::nullopt;
    }
    const std::string url = downloader.GetURL(false, file, "", true);
    Engine::FtpRead read(url, downloader.settings.ftpUser, downloader.settings.ftpPassword);
    std::string text = read.ReadAll();
    if (read.failed()) {
        Engine::Debug::LogError(Text::Format("[AssetBundle_FTP] {0} not fetched : {1}", file, read.error()));
        return std::nullopt;
    }
    return text;
}

bool AssetBundle_FTP::AnalisysPatchList() {
    const auto text = Fetch(downloader.patchFile);
    if (!text) return false;
    if (!downloader.mgr.ReadPatchList(*text)) return false;
    return downloader.mgr.patchData().patchListCount() > 0;
}

bool AssetBundle_FTP::AnalisysServerConfig() {
    const auto text = Fetch(downloader.serverConfig);
    if (!text) return false;
    const nlohmann::json config = nlohmann::json::parse(*text, nullptr, false);
    return config.is_object();
}

void AssetBundle_FTP::Next() {
    ++currIndex;
    if (currIndex >= downloader.mgr.patchData().patchListCount()) {
        downloader.mgr.CompletePatch();
        return;
    }
    downloader.StartTask(DownloadAsset());
}

bool AssetBundle_FTP::Verify_LocalFile(const std::string& file) const {
    std::error_code ec;
    return fs::exists(fs::path(Engine::Paths::persistentDataPath()) / file, ec);
}

Engine::Task AssetBundle_FTP::DownloadAsset() {
    const AssetBundlePatchData* listed = downloader.mgr.patchData().Get(currIndex);
    if (!listed || !listed->isPlainName()) {
        Engine::Debug::LogError(Text::Format("[AssetBundle_FTP] entry skipped, not a plain name : {0}",
                                             listed ? listed->name : std::string()));
        Next();
        co_return;
    }
    const AssetBundlePatchData entry = *listed;
    const fs::path target = fs::path(Engine::Paths::persistentDataPath()) / entry.fileName();
    const fs::path part = target.string() + ".part";
    std::string failure;
    {
        Engine::FtpRead remote(entry.url, downloader.settings.ftpUser, downloader.settings.ftpPassword);
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!remote.isFtp()) failure = "not an FTP address";
        else if (!out) failure = "cannot write " + part.string();
        std::uint32_t crc = 0;
        std::array<std::uint8_t, BufferBytes> buffer{};
        co_await Engine::WaitForNextFrame();
        while (failure.empty()) {
            const std::size_t n = remote.Read(buffer);
            if (n == 0) break;
            out.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(n));
            if (!out) failure = "cannot write " + part.string();
            crc = Engine::BundleWebRequest::Crc32(buffer.data(), n, crc);
            co_await Engine::WaitForNextFrame();
        }
        out.close();
        if (failure.empty() && remote.failed()) failure = remote.error();
        if (failure.empty() && entry.crc != 0 && crc != entry.crc) failure = "CRC mismatch";
    }
    std::error_code ec;
    if (failure.empty()) {
        fs::rename(part, target, ec);
        if (ec) failure = ec.message();
    }
    if (!failure.empty()) {
        Engine::Debug::LogError(Text::Format("[AssetBundle_FTP] {0} not copied : {1}", entry.fileName(), failure));
        fs::remove(part, ec);
    }
    Next();
}
