#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "match/PartsType.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One bone adjustment: local position, Euler rotation in degrees, local scale.
struct PlayerScaleDataItem {
    std::string name;
    std::array<float, 3> position{};
    std::array<float, 3> rotation{};
    std::array<float, 3> scale{};
};

struct PlayerScaleData {
    int TID = 0;
    bodyType type = bodyType::normal;
    std::string desc;
    int dataCount = 0;
    std::vector<PlayerScaleDataItem> boneData;  // dataCount items
};

// "PlayerScale": body type and bone adjustments per scale row, in file order.
class PlayerScaleTBL : public Singleton<PlayerScaleTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerScaleTBL(4)"
    bool Initialize() override;
    void Destroy() override;
    bool LoadData(std::string_view path, std::string_view file);

    // Null without a log: callers fall back to another key.
    static const PlayerScaleData* GetData(int tid);
    static const OrderedMap<int, PlayerScaleData>& GetDicData();

protected:
    PlayerScaleTBL() = default;

private:
    OrderedMap<int, PlayerScaleData> dicData_;
};
