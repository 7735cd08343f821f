#pragma once

#include "boot/patch/AssetDownloader.h"

#include <string>

// The FTP protocol: reads the patch list from the FTP address with the downloader's account and
// copies every listed file, in list order, into the persistent data folder, one buffer a frame.
// A copy goes to a temporary file that replaces the target only once its CRC matched; a failed
// copy is logged and removed, and the next entry goes on.
class AssetBundle_FTP : public IAssetDownProtocol {
public:
    static constexpr std::size_t BufferBytes = 10240;

    explicit AssetBundle_FTP(AssetDownloader& loader) : downloader(loader) {}

    // The state is not looked at: the list is read, then every entry copied.
    void Execute(PatchState state) override;
    bool AnalisysPatchList();
    // Reads the configuration file; true when it is a JSON object.
    bool AnalisysServerConfig();
    void Next() override;
    Engine::Task DownloadAsset() override;

    bool Verify(const std::string& file) const { return Verify_LocalFile(file); }
    bool Verify_LocalFile(const std::string& file) const;
    bool Verify_CRC(const std::string&) const { return false; }
    bool Verify_Filesize(const std::string&) const { return false; }

    void OnDownLoading(int current, int count, const std::string& name, float progress) {
        if (onDownLoading) onDownLoading(current, count, name, progress);
    }
    void OnDownLoadAgreementPopup(std::function<void()> agree, const std::string& size) {
        if (onDownLoadAgreementPopup) onDownLoadAgreementPopup(std::move(agree), size);
    }
    void OnCachedAssetLoading(float done) {
        if (onCachedAssetLoading) onCachedAssetLoading(done);
    }

    AssetDownloader& downloader;
    int currIndex = -1;

private:
    // The text of a file at the FTP address, or nothing with the reason logged.
    std::optional<std::string> Fetch(const std::string& file) const;
};
