// The second patch pipeline's "PatchList.json": read as the downloader reads it, every entry's
// derived values taken and the entries sorted into the phase lists (no bundle cache is set).
#include "boot/patch/AssetDownloader.h"
#include "boot/patch/PatchAnalisysManager.h"
#include "fuzz/FuzzSupport.h"

#include <string_view>

namespace {

int TestOneInput(const uint8_t* data, size_t size) {
    const auto list = AssetDownloader::ReadPatchList(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!list) return 0;
    AssetBundlePatchList patch;
    patch.patchList = *list;
    PatchAnalisysManager lists;
    for (const AssetBundlePatchData& entry : patch.patchList) {
        (void)entry.hash();
        (void)entry.fileName();
        (void)patch.Get2CRC(std::to_string(entry.crc));
        (void)patch.Get2Hash(entry.fileHash);
        if (entry.isPlainName()) lists.Add(entry);
    }
    (void)lists.GetPatchFileSize({PatchPhase::Essential, PatchPhase::Base, PatchPhase::Optional});
    return 0;
}

const Fuzz::Registration registration{"second_patch_list", nullptr, TestOneInput};

}  // namespace
