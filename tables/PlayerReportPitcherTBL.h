#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

// A pitcher's scouting report: course weights (entries 1 to 9 the courses LeftUp to RightDown,
// entry 0 unused, 10 to 13 kept) and a weight for each pitch slot.
struct PlayerReportPitcherData {
    int reportPitcherTID = 0;  // the card id
    std::array<int, 14> courseWeight{};
    std::array<int, 8> pitchWeight{};
};

// "PlayerReportPitcher" by card id. Refilled at every login.
class PlayerReportPitcherTBL : public Singleton<PlayerReportPitcherTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerReportPitcherTBL(80)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const PlayerReportPitcherData* GetData(int cardTID);

    const OrderedMap<int, PlayerReportPitcherData>& dicData() const { return dicData_; }

protected:
    PlayerReportPitcherTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerReportPitcherData> dicData_;
};
