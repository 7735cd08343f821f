#include "appearance/PlayerScaleTBL.h"

#include "tables/TableUtil.h"

PlayerScaleData PlayerScaleTBL::ReadRow(const TableRow& row) const {
    PlayerScaleData d;
    d.TID = row.Int(0);
    const int type = row.Int(1);
    // The body type indexes three-entry uniform arrays; anything else would read past them.
    if (type >= 0 && type <= 2) {
        d.type = static_cast<bodyType>(type);
    } else {
        Engine::Debug::LogError(Text::Format("[TBL] {0} line {1}: scale({2}) has the body type {3}, taken as normal",
                                             row.file(), row.line(), d.TID, type));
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
    return d;
}
