#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

// One tendency tree: its style name, shown as it stands, and its layout asset in "UI/PlayerTendency".
struct PlayerTendencyDefineData {
    int tendencyID = 0;
    std::string tendencyName;
    std::string tendencyPrefab;
};

// "TendencyDefine" in file order.
class TendencyDefineTBL : public Singleton<TendencyDefineTBL>, public ITable {
public:
    std::string ToString() const override;  // "TendencyDefineTBL(3)"
    bool Initialize() override;
    void Destroy() override { lstData_.clear(); }

    // The first row of the tree; null, and the miss logged.
    static const PlayerTendencyDefineData* GetData(int tendencyID);

    const std::vector<PlayerTendencyDefineData>& lstData() const { return lstData_; }

protected:
    TendencyDefineTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<PlayerTendencyDefineData> lstData_;
};
