/*
 * Derives the lookup keys of the asset caches and handles the local side of patching: reading the
 * patch list, hashing, size texts and file locations. Bundle key and asset name split a path at
 * its last slash, so together they cover the whole path. Bad input is reported through empty
 * results rather than exceptions from the JSON parser.
 */
#include "core/assets/ABUtil.h"

#include "base/Format.h"
#include "base/text/StringUtil.h"
#include "core/assets/ABConfig.h"
#include "engine/asset/Md5.h"
#include "engine/log/Debug.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace AB {

namespace {

// Both changes lose information: "A/b_c" and "a_b/C" give the same key "a_b_c", so paths must
// differ in more than case or separator.
std::string LowerWithUnderscores(std::string_view text) { return Text::Replace(Text::ToLower(text), '/', '_'); }

}  // namespace

std::string ABUtil::MakeBundleKey(std::string_view fullPath) {
    const size_t last = fullPath.rfind('/');
    // Without a folder part there is no bundle to name, and the key is empty.
    if (last == std::string_view::npos) return {};
    return LowerWithUnderscores(fullPath.substr(0, last));
}

std::optional<std::string> ABUtil::MakeAssetName(std::string_view fullPath) {
    const size_t last = fullPath.rfind('/');
    if (last == std::string_view::npos) return std::nullopt;
    return std::string(fullPath.substr(last + 1));
}

std::string ABUtil::MakeRescKey(std::string_view fullPath) { return LowerWithUnderscores(fullPath); }

std::optional<PatchJson> ABUtil::LoadJson(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload makes a failed file query count as a missing file instead of
    // throwing, so a first run without a list logs nothing.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Debug::LogError(Text::Format("[AB] patch list cannot be read : {0}", path.string()));
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        // Both the parsing and the conversion to PatchJson can throw, so both stand inside the
        // try.
        return nlohmann::json::parse(text).get<PatchJson>();
    } catch (const nlohmann::json::exception& e) {
        Engine::Debug::LogError(Text::Format("[AB] patch list is malformed : {0} : {1}", path.string(), e.what()));
        return std::nullopt;
    }
}

std::string ABUtil::FileHash(std::span<const std::uint8_t> bytes) { return Engine::Md5::Hex(bytes); }

std::string ABUtil::FileHash(std::string_view bytes) { return Engine::Md5::Hex(bytes); }

std::string ABUtil::GetPatchSize(std::int64_t bytes) {
    // Zero and negative sizes also take this path.
    if (bytes <= 1000) return Text::Format("{0}bytes", bytes);
    double value = static_cast<double>(bytes);
    int divisions = 0;
    // Division is by 1024 but the limit is 1000: 1024000 bytes give exactly 1000 and stay in KB,
    // while 1100000 give 1074.2, are divided again and read as 1.05MB.
    do {
        value /= 1024.0;
        ++divisions;
    } while (value > 1000.0);
    switch (divisions) {
        case 1: return Text::Format("{0:n2}KB", value);
        case 2: return Text::Format("{0:n2}MB", value);
        case 3: return Text::Format("{0:n2}GB", value);
        // Four or more divisions, meaning over 1000 GB, fall back to the plain byte count.
        default: return Text::Format("{0}bytes", bytes);
    }
}

bool ABUtil::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 names, are not negative and caught by the
    // test below 0x20.
    for (unsigned char c : name) {
        // Backslash and colon are refused on every platform, since Windows gives them a meaning in
        // paths.
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

std::optional<std::filesystem::path> ABUtil::LocalBundlePath(std::string_view bundleName) {
    if (!IsPlainFileName(bundleName)) {
        Engine::Debug::LogError(Text::Format("[AB] patch-list name is not a plain file name : \"{0}\"", bundleName));
        return std::nullopt;
    }
    // Normalised so that it compares equal to the parent of the normalised file path below. This
    // works on the text alone; the folder need not exist.
    const std::filesystem::path folder = (ABConfig::localSavePath() / ABConfig::localSaveFolder).lexically_normal();
    std::filesystem::path file = (folder / std::filesystem::path(std::string(bundleName))).lexically_normal();
    if (file.parent_path() != folder) {
        Engine::Debug::LogError(Text::Format("[AB] patch-list name leaves \"{0}\" : \"{1}\"", ABConfig::localSaveFolder, bundleName));
        return std::nullopt;
    }
    return file;
}

std::filesystem::path ABUtil::LocalPatchListPath() {
    return ABConfig::localSavePath() / ABConfig::localSaveFolder / ABConfig::jsonName;
}

}  // namespace AB
