#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/card/PlayerDefinePitch.h"

#include <string>
#include <string_view>

// "PlayerDefinePitch" by pitch id. Refilled at every login.
class PlayerDefinePitchTBL : public Singleton<PlayerDefinePitchTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerDefinePitchTBL(15)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null without a log for an id below 1 (an empty pitch slot); null, and the miss logged,
    // for an id without a row.
    static const PlayerDefinePitch* GetData(int tID);

    const OrderedMap<int, PlayerDefinePitch>& dicData() const { return dicData_; }

protected:
    PlayerDefinePitchTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerDefinePitch> dicData_;
};
