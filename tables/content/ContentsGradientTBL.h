#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

// A gradient look from two colour ids of "ContentsColor".
struct ContentsGradientData {
    int TID = 0;
    int colorTID_Top = 0;
    int colorTID_Bottom = 0;
};

// "ContentsGradient" by id, in file order.
class ContentsGradientTBL : public Singleton<ContentsGradientTBL>, public ITable {
public:
    std::string ToString() const override;  // "ContentsGradientTBL(3)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null after the miss line.
    static const ContentsGradientData* GetData(int id);
    static const OrderedMap<int, ContentsGradientData>& GetDicData() { return Inst().dicData_; }

protected:
    ContentsGradientTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, ContentsGradientData> dicData_;
};
