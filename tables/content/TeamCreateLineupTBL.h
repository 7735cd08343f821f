#pragma once

#include "base/TableRow.h"
#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "base/play/PlayerPosition.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One player of a new club's starting lineup.
struct TeamCreateLineupData {
    int teamGroupTID = 0;
    int playerTID = 0;  // 0 or less: no card
    std::uint8_t lineupIndex = 0;
    PlayerPosition position = PlayerPosition::None;
    bool isOpen = true;
};

// The lineup rows of one club, in file order.
class TeamCreateLineupDataList {
public:
    int teamGroupTID = 0;
    std::vector<TeamCreateLineupData> lstLineupData;

    int Count() const { return static_cast<int>(lstLineupData.size()); }
    // Null outside 0..Count-1.
    const TeamCreateLineupData* operator[](int index) const;
    std::vector<const TeamCreateLineupData*> GetPitcherDatas() const;
    std::vector<const TeamCreateLineupData*> GetBatterDatas() const;

    // P, SP, RP, CP.
    static bool IsPitcher(PlayerPosition position);
    // DH, C to RF, and Max; BENCH, None and unknown values are neither.
    static bool IsBatter(PlayerPosition position);
};

// "TeamCreateLineUp" grouped by club.
class TeamCreateLineupTBL : public Singleton<TeamCreateLineupTBL>, public ITable {
public:
    std::string ToString() const override;  // "TeamCreateLineupTBL(groups)"
    bool Initialize() override;
    // One line's cells by position, as every reader of the file takes them (the local server too).
    static TeamCreateLineupData ReadRow(const TableRow& row);
    void Destroy() override { dicData_.clear(); }

    // Null after the miss line.
    static const TeamCreateLineupDataList* GetData(int teamGroupTID);
    static int Count() { return static_cast<int>(Inst().dicData_.size()); }

protected:
    TeamCreateLineupTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, TeamCreateLineupDataList> dicData_;
};
