#pragma once

#include "boot/patch/PatchJson.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace AB {

// Key functions of the asset loader and the helpers of the patching. Paths are a folder path
// with '/' and a name without extension, joined as "{path}/{name}".
struct ABUtil {
    // Every part but the last, lower case, '_' between folders: "UI/PlayerCard/PlayerCard" -> "ui_playercard".
    static std::string MakeBundleKey(std::string_view fullPath);
    // The last part, case kept; nothing for a path without '/'.
    static std::optional<std::string> MakeAssetName(std::string_view fullPath);
    // The whole path lower case with '_' for '/': "TBL/AssetBundleLoad" -> "tbl_assetbundleload".
    static std::string MakeRescKey(std::string_view fullPath);

    // The patch list at path; nothing for a missing file. A file that does not read as a patch
    // list is logged as an error and also gives nothing, so the caller takes its no-list path.
    static std::optional<PatchJson> LoadJson(const std::filesystem::path& path);
    // MD5 of the bytes, 32 lower-case hex digits.
    static std::string FileHash(std::span<const std::uint8_t> bytes);
    static std::string FileHash(std::string_view bytes);
    // "1000bytes", "1.46KB", "1.05MB": the unit moves up when the value would exceed 1000.
    static std::string GetPatchSize(std::int64_t bytes);

    // A patch-list bundle name is a plain file name: not empty, not "." or "..", no separator,
    // no control character. Names come from the server, so nothing else may reach the disk.
    static bool IsPlainFileName(std::string_view name);
    // "{persistent}/AssetBundles/{name}" for a plain name; nothing (and an error logged) otherwise.
    static std::optional<std::filesystem::path> LocalBundlePath(std::string_view bundleName);
    // "{persistent}/AssetBundles/patch.json".
    static std::filesystem::path LocalPatchListPath();
};

}  // namespace AB
