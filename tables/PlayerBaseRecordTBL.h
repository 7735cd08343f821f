#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

// A card's real-life season record: 26 values in PlayerBaseRecord order.
struct PlayerBaseRecordData {
    int cardTID = 0;
    std::array<float, 26> baseRecord{};
};

// "PlayerBaseRecord" by card id. Refilled at every login.
class PlayerBaseRecordTBL : public Singleton<PlayerBaseRecordTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerBaseRecordTBL(80)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const PlayerBaseRecordData* GetData(int cardTID);

    const OrderedMap<int, PlayerBaseRecordData>& dicData() const { return dicData_; }

protected:
    PlayerBaseRecordTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerBaseRecordData> dicData_;
};
