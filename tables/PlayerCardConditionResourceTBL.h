#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

struct PlayerCardConditionResourceData {
    int state = 0;
    std::string rescID;
};

// "PlayerCardConditionResource" by condition state. No registration group names it, so in a
// running client it stays empty and every lookup misses.
class PlayerCardConditionResourceTBL : public Singleton<PlayerCardConditionResourceTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerCardConditionResourceTBL(0)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const PlayerCardConditionResourceData* GetData(int state);

protected:
    PlayerCardConditionResourceTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerCardConditionResourceData> dicData_;
};
