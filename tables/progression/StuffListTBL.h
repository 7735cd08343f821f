#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"
#include "base/TableRow.h"
#include "tables/progression/StuffTypes.h"

#include <string>
#include <string_view>
#include <vector>

// One equipment piece.
struct StuffData {
    int stuffID = 0;
    StuffKind kind = StuffKind::None;
    StuffGrade grade = StuffGrade::None;
    StuffPosition position = StuffPosition::None;
    int index = 0;  // the slot, the order of the pieces within a set
    int nameStr = 0;
    std::string icon;  // in "Texture/StuffIcon"
    int partsItem_L = 0;
    int partsItem_R = 0;  // the part the 3D view of a piece shows
    int partsItem_LS = 0;
    int partsItem_RS = 0;
    int setID = 0;  // 0 or below: in no set
    std::string iconBG;  // in the item sprite atlas

    int getPartsID(bool isLeft) const { return isLeft ? partsItem_L : partsItem_R; }

    static bool CompareBySlotIndex(const StuffData* a, const StuffData* b) { return a->index < b->index; }
};

// "StuffList": the pieces by id, and the pieces of each set. Stuff ids are unique: a repeat
// fails the load.
class StuffListTBL : public KeyedTable<StuffListTBL, int, StuffData> {
public:
    using StuffList = std::vector<const StuffData*>;
    static constexpr std::string_view fileName = "StuffList";
    static constexpr std::string_view description = "StuffListTBL({0})";  // the pieces held
    static constexpr std::string_view missFormat = "[TBL] {0} : stuffID({1}) is not exists!";

    // One line's cells by position, as every reader of the file takes them (the local server too).
    static StuffData ReadRow(const TableRow& row);
    static int KeyOf(const StuffData& row) { return row.stuffID; }
    void RowAdded(const StuffData& row);
    void Destroy() override;

    // The table's own list of the set, sorted by slot index in place on every call; an empty
    // list, and the miss logged, for a set without pieces.
    static const StuffList& GetSetDataList(int setID);
    // A new list of the kind's pieces in file order.
    static StuffList GetDataListByKind(StuffKind kind);
    static const RowMap& GetDicData() { return rows(); }

protected:
    StuffListTBL() = default;

private:
    OrderedMap<int, StuffList> dicSetData_;  // the rows, whose places never move
};
