#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace AB {

// The fixed settings of the bundle pipeline. The patching reads them.
struct ABConfig {
    static constexpr std::string_view extName = ".g";
    static constexpr std::string_view jsonName = "patch.json";
    static constexpr std::string_view goPatchName = "[Patch]";
    static constexpr std::string_view localSaveFolder = "AssetBundles";

    // The base address of the bundle server: the one setting it shares with Config.svrName.
    static const std::string& svrName();

    // The engine's persistent data folder, root of localSaveFolder.
    static std::filesystem::path localSavePath();
};

}  // namespace AB
