#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

// A batter's scouting report: a weight for each swing zone (indexed by SwingzoneArea, entry 0
// unused) and the hit weights.
struct PlayerReportBatterData {
    int reportBatterTID = 0;  // the card id
    std::array<int, 10> courseAVG{};
    std::array<int, 8> hitWeight{};
};

// "PlayerReportBatter" by card id. Refilled at every login.
class PlayerReportBatterTBL : public Singleton<PlayerReportBatterTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerReportBatterTBL(80)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const PlayerReportBatterData* GetData(int cardTID);

    const OrderedMap<int, PlayerReportBatterData>& dicData() const { return dicData_; }

protected:
    PlayerReportBatterTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerReportBatterData> dicData_;
};
