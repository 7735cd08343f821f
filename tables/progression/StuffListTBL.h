#pragma once

#include "base/TableRow.h"
#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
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
class StuffListTBL : public Singleton<StuffListTBL>, public ITable {
public:
    using StuffList = std::vector<const StuffData*>;

    std::string ToString() const override;  // "StuffListTBL(40)", the pieces held
    bool Initialize() override;
    // One line's cells by position, as every reader of the file takes them (the local server too).
    static StuffData ReadRow(const TableRow& row);
    void Destroy() override;

    // Null, and the miss logged.
    static const StuffData* GetData(int stuffID);
    // The table's own list of the set, sorted by slot index in place on every call; an empty
    // list, and the miss logged, for a set without pieces.
    static const StuffList& GetSetDataList(int setID);
    // A new list of the kind's pieces in file order.
    static StuffList GetDataListByKind(StuffKind kind);
    static const OrderedMap<int, StuffData>& GetDicData() { return Inst().dicData_; }

protected:
    StuffListTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, StuffData> dicData_;
    OrderedMap<int, StuffList> dicSetData_;  // rows of dicData_, whose places never move
};
