#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <utility>

// An outline look: a colour id of "ContentsColor" and its offset in UI pixels.
struct ContentsOutLineData {
    int TID = 0;
    int colorTID = 0;
    std::pair<int, int> distance;  // x, y
};

// "ContentsOutLine" by id, in file order.
class ContentsOutLineTBL : public Singleton<ContentsOutLineTBL>, public ITable {
public:
    std::string ToString() const override;  // "ContentsOutLineTBL(3)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null after the miss line.
    static const ContentsOutLineData* GetData(int id);
    static const OrderedMap<int, ContentsOutLineData>& GetDicData() { return Inst().dicData_; }

protected:
    ContentsOutLineTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, ContentsOutLineData> dicData_;
};
