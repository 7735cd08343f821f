#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

// An entry with a name, a description and an icon (not the bundle patch list).
struct PatchListData {
    int TID = 0;
    int nameTID = 0;
    int descTID = 0;
    std::string resIcon;
};

// "PatchList" by entry id, in file order.
class PatchListTBL : public Singleton<PatchListTBL>, public ITable {
public:
    std::string ToString() const override { return "PatchListTBL"; }  // no count
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null after the miss line.
    static const PatchListData* GetData(int id);
    static const OrderedMap<int, PatchListData>& GetDicData() { return Inst().dicData_; }

protected:
    PatchListTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PatchListData> dicData_;
};
