#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

struct PlayerDefineGroupData {
    int tID = 0;
    int groupStringID = 0;
};

// "PlayerDefineGroup" by id. No registration group names it, so in a running client it stays
// empty; it offers only the common operations.
class PlayerDefineGroupTBL : public Singleton<PlayerDefineGroupTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerDefineGroupTBL(0)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    const OrderedMap<int, PlayerDefineGroupData>& dicData() const { return dicData_; }

protected:
    PlayerDefineGroupTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerDefineGroupData> dicData_;
};
