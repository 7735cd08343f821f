#include "appearance/PlayerScaleTBL.h"

#include "tables/TableUtil.h"

#include <span>

std::string PlayerScaleTBL::ToString() const { return Text::Format("PlayerScaleTBL({0})", dicData_.size()); }

bool PlayerScaleTBL::Initialize() { return LoadData("TBL", "PlayerScale"); }

void PlayerScaleTBL::Destroy() { dicData_.clear(); }

const PlayerScaleData* PlayerScaleTBL::GetData(int tid) {
    const auto& rows = Inst().dicData_;
    const auto it = rows.find(tid);
    return it == rows.end() ? nullptr : &it->second;
}

const OrderedMap<int, PlayerScaleData>& PlayerScaleTBL::GetDicData() { return Inst().dicData_; }

bool PlayerScaleTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerScaleData d;
        d.TID = row.Int(0);
        const int type = row.Int(1);
        // The body type indexes three-entry uniform arrays; anything else would read past them.
        if (type >= 0 && type <= 2) {
            d.type = static_cast<bodyType>(type);
        } else {
            Engine::Debug::LogError(
                Text::Format("[TBL] {0} line {1}: scale({2}) has the body type {3}, taken as normal", row.file(),
                             row.line(), d.TID, type));
        }
        d.desc = row.Text(2);
        d.dataCount = row.Int(3);
        if (d.dataCount < 0) row.Fail(3, "is a negative bone count");
        // Every block's last cell must be there before anything is reserved for the count.
        if (d.dataCount > 0) row.Text(4 + 10 * static_cast<size_t>(d.dataCount) - 1);
        d.boneData.resize(static_cast<size_t>(d.dataCount));
        for (size_t i = 0; i < d.boneData.size(); ++i) {
            const size_t col = 4 + 10 * i;
            PlayerScaleDataItem& bone = d.boneData[i];
            bone.name = row.Text(col);
            ReadFloatCells(row, col + 1, std::span<float>(bone.position));
            ReadFloatCells(row, col + 4, std::span<float>(bone.rotation));
            ReadFloatCells(row, col + 7, std::span<float>(bone.scale));
        }
        const int key = d.TID;
        AddUniqueRow(dicData_, key, std::move(d), row);
    });
}
