#pragma once

#include "base/ITable.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Bench {

// A sample design table's text as the bundle ships it.
inline std::string SampleTableText(const std::string& file) {
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/" + file + ".csv", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Puts a table's text where the tables read their downloaded files.
inline void ProvideTable(const std::string& file, const std::string& text) {
    AssetLoader::resc().AddResc("TBL/" + file, std::make_shared<Engine::TextAsset>(file, text));
}

// Tables a benchmark loaded on its own, so a later benchmark of the same run can empty them.
inline std::vector<ITable*>& LoadedSampleTables() {
    static std::vector<ITable*> tables;
    return tables;
}

inline void UnloadSampleTables() {
    for (ITable* table : LoadedSampleTables()) table->Destroy();
    LoadedSampleTables().clear();
}

// Provides each sample file and loads its table, in the order given. A table another benchmark
// of the run loaded is emptied first, as a new login does.
inline void LoadSampleTables(std::initializer_list<std::pair<const char*, ITable*>> tables) {
    for (const auto& [file, table] : tables) ProvideTable(file, SampleTableText(file));
    for (const auto& [file, table] : tables) {
        table->Destroy();
        table->Initialize();
        LoadedSampleTables().push_back(table);
    }
}

}  // namespace Bench
