// A design table's text loaded through the table registry, as the client loads every table at
// login. The first line names the table (its class name, e.g. "PlayerTBL"); the rest is served
// as every text the table may ask the "TBL" bundle group for.
#include "base/assets/AssetSource.h"
#include "core/app/AppTables.h"
#include "core/app/TableManager.h"
#include "core/app/TableRegister.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Exception.h"
#include "fuzz/FuzzSupport.h"

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Registry {
    std::vector<std::string> names;
    std::vector<ITable*> tables;
    std::vector<std::string> files;  // every text of the "TBL" group
};

const Registry& Tables() {
    static const Registry registry = [] {
        Registry r;
        for (auto group : {TableRegister::MatchSlots(), TableRegister::CommonSlots(), TableRegister::AccountSlots(),
                           TableRegister::TeamManagementSlots(), TableRegister::TeamBuffSlots(),
                           TableRegister::ItemSlots(), TableRegister::PlayerSlots(), TableRegister::AiPlayerSlots(),
                           TableRegister::CampaignSlots(), AppTables::DirectSlots()}) {
            for (const TableRegister::Slot& slot : group) {
                if (!slot.table) continue;
                r.names.emplace_back(slot.name);
                r.tables.push_back(slot.table());
            }
        }
        for (const auto& entry : std::filesystem::directory_iterator(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl")) {
            if (entry.path().extension() == ".csv") r.files.push_back(entry.path().stem().string());
        }
        return r;
    }();
    return registry;
}

void Serve(const std::vector<std::string>& files, const std::string& text) {
    auto& resc = AssetLoader::resc();
    for (const std::string& file : files) {
        const std::string key = "TBL/" + file;
        if (auto earlier = resc.FindResc(key)) earlier->MarkDestroyed();
        resc.AddResc(key, std::make_shared<Engine::TextAsset>(file, text));
    }
}

void Initialize() {
    // The tables read through the asset source, as in the playing client.
    Assets::Bind(&AssetLoader::Source());
    Tables();
}

int TestOneInput(const uint8_t* data, size_t size) {
    const Registry& registry = Tables();
    const Fuzz::Split split = Fuzz::SplitKind({data, size}, registry.names);
    Serve(registry.files, Fuzz::Text(split.bytes));
    TableManager& manager = TableManager::Inst();
    manager.Destroy();
    manager.Register(registry.tables[split.kind]);
    try {
        manager.Initialize();
    } catch (const Engine::Exception&) {
        // A malformed row refuses the table: the load's own failure path.
    }
    manager.Destroy();
    return 0;
}

const Fuzz::Registration registration{"table", Initialize, TestOneInput};

}  // namespace
