/*
 * Keeps rows in a map by id, filled from the file by Initialize and emptied by Destroy. The static
 * lookup goes through the singleton, so it sees what that one instance has loaded.
 */
#include "tables/AssetBundleLoadTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"

std::string AssetBundleLoadTBL::ToString() const { return Text::Format("AssetBundleLoadTBL({0})", dicData_.size()); }

bool AssetBundleLoadTBL::Initialize() { return LoadData("TBL", "AssetBundleLoad"); }

void AssetBundleLoadTBL::Destroy() { dicData_.clear(); }

const AssetBundleLoadData* AssetBundleLoadTBL::GetData(int tID) {
    const auto& self = Inst();
    auto it = self.dicData_.find(tID);
    if (it == self.dicData_.end()) {
        // The table's own count is part of the message, as in "[TBL] AssetBundleLoadTBL(3) : id(7)
        // is not exists!".
        Engine::Debug::LogError(Text::Format("[TBL] {0} : id({1}) is not exists!", self.ToString(), tID));
        return nullptr;
    }
    return &it->second;
}

bool AssetBundleLoadTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        AssetBundleLoadData data;
        data.tID = row.Int(0);
        data.bundleName = row.Text(1);
        data.path = row.Text(2);
        // Taken as a separate int so that the key doesn't refer into a row being moved from.
        const int id = data.tID;
        AddUniqueRow(dicData_, id, std::move(data), row);
    });
}
