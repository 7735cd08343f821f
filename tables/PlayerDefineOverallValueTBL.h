#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

// The five weights that turn a card's statistics into its overall value, by main position.
struct PlayerDefineOverallValueData {
    int positionID = 0;  // a PlayerPosition
    std::array<float, 5> statWeight{};
    float defenseValue = 0;  // no column fills it
};

// "PlayerDefineOverallValue" by position number. Refilled at every login.
class PlayerDefineOverallValueTBL : public Singleton<PlayerDefineOverallValueTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerDefineOverallValueTBL(14)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const PlayerDefineOverallValueData* GetData(int positionID);

    const OrderedMap<int, PlayerDefineOverallValueData>& dicData() const { return dicData_; }

protected:
    PlayerDefineOverallValueTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerDefineOverallValueData> dicData_;
};
