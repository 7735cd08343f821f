/*
 * Loads the defensive formations and answers lookups by stadium, group and TID. LoadData stores
 * each row in lstData and files a pointer to it under its stadium; the static getters search that
 * index through the shared instance, while TryGetValue scans the rows themselves. Returned
 * pointers refer to stored rows and end with Destroy.
 */
#include "tables/motion/DefenseFormationTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"

std::optional<Engine::Vector3> FormationData::PositionOf(Vesk::Mechanism::E_PLAYER_POSITION role) const {
    if (!Vesk::Mechanism::IsFielder(role)) return std::nullopt;
    // Roles count from 1 and the array from 0, so role 1 reads entry 0; the fielder check must
    // come first, since role 0 would wrap to a huge index.
    return position[static_cast<size_t>(role) - 1];
}

std::string DefenseFormationTBL::ToString() const { return Text::Format("DefenseFormationTBL({0})", lstData.size()); }

bool DefenseFormationTBL::Initialize() { return LoadData("TBL", "DefenseFormation"); }

void DefenseFormationTBL::Destroy() {
    // The index points into lstData, so it is emptied before the rows go.
    List_ByStadiumTID.clear();
    lstData.clear();
}

namespace {

// An (x, z) pair of cells; y is 0.
Engine::Vector3 FieldPoint(const TableRow& row, size_t xCell) {
    return Engine::Vector3{row.Float(xCell), 0.0f, row.Float(xCell + 1)};
}

}  // namespace

bool DefenseFormationTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        FormationData data;
        data.TID = row.Int(0);
        data.stadiumTID = row.Int(1);
        data.groupTID = row.Int(2);
        data.formNameTID = row.Int(3);
        data.mapIcon = row.Text(4);
        // Each position takes two cells: k = 0 reads 5 and 6, k = 8 reads 21 and 22, just before
        // orderNo in 23.
        for (size_t k = 0; k < data.position.size(); ++k) data.position[k] = FieldPoint(row, 5 + 2 * k);
        data.orderNo = row.Int(23);
        data.runner1B = row.Int(24);
        data.positionFB = FieldPoint(row, 25);
        data.runner3B = row.Int(27);
        data.positionTB = FieldPoint(row, 28);
        // The index takes the address of the stored row, not of the local, which has been moved
        // from; lstData must therefore never relocate its elements as it grows.
        const FormationData& kept = lstData.emplace_back(std::move(data));
        List_ByStadiumTID[kept.stadiumTID].push_back(&kept);
    });
}

const FormationData* DefenseFormationTBL::GetFormationData_ByGroupTID(int stadiumTID, int GroupTID) {
    const auto* rows = GetDataList_ByStadium(stadiumTID);
    if (!rows) return nullptr;
    for (const FormationData* row : *rows) {
        // If a group repeats within a stadium, the row loaded first wins.
        if (row->groupTID == GroupTID) return row;
    }
    return nullptr;
}

const std::vector<const FormationData*>* DefenseFormationTBL::GetDataList_ByStadium(int stadiumTID) {
    const auto& byStadium = Inst().List_ByStadiumTID;
    // Uses find, not operator[], so asking for an unknown stadium adds no empty entry.
    const auto it = byStadium.find(stadiumTID);
    return it == byStadium.end() ? nullptr : &it->second;
}

bool DefenseFormationTBL::TryGetValue(int TID, const FormationData*& data) const {
    for (const FormationData& row : lstData) {
        if (row.TID == TID) {
            data = &row;
            return true;
        }
    }
    // A miss also overwrites the caller's pointer, so no earlier result lingers.
    data = nullptr;
    return false;
}
