#pragma once

#include "core/app/AppData.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

// The app data's start-up over the committed sample tables, as a login runs it once the
// bundles are in: every table of data/bundles/tbl given to the asset loader's "TBL" group.
inline void InitializeSampleAppData() {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(VESK_SOURCE_DIR "/data/bundles/tbl")) {
        if (entry.path().extension() != ".csv") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string name = entry.path().stem().string();
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        AssetLoader::resc().AddResc("TBL/" + name, std::make_shared<Engine::TextAsset>(name, std::move(text)));
    }
    AppData::Initialize();
}
